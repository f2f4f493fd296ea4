// MIDI sound: effects, impact sounds and the two tunes. Everything leaves the
// game as MIDI short messages through SENDMIDI.
#pragma once
#include <cstdint>
#include <span>

// One effect: the program change, note on and note off to send, and the frames
// left until the note off goes out (0 = nothing pending).
struct TSOM {
    uint32_t PROGRAMA = 0;
    uint32_t LIGA = 0;
    uint32_t DESLIGA = 0;
    uint8_t DURACAO = 0;
};

extern TSOM SOM[7][5];  // (1..6, 1..4); group i plays on channel i - 1
extern TSOM SOMEX[8];   // (1..7), channel 6
// The last tune note shifted left by 8 bits, shared by both tunes.
extern uint32_t ULTNOTAGAMEOVER;
extern uint8_t QTDNOTASVENCEU;  // notes played in the current victory phrase
extern double TIMERNOTAVENCEU;  // clock time of the last victory note

// A short message: status in bits 0..7, the two data bytes (7 bits each) above it.
uint32_t MENSAGEMMIDI(uint32_t status, uint32_t d1, uint32_t d2);

// The General MIDI programs (0..127) the sounds above play, each once: a
// synthesiser needs no other instrument.
std::span<const uint8_t> PROGRAMASUSADOS();

bool INITSOUNDSYSTEM();  // false when no MIDI output can be opened
void LOADSOUNDS();
void SENDMIDI(uint32_t mensagem);
// While set, SENDMIDI sends nothing (frames replayed by rewind make no sound).
extern bool GSOMMUDO;
void FREESOUND();
void SILENCIA();  // note-off scheduler, once per frame
void PLAYSOUNDOBJECTIMPACTS();
void PLAYSOUNDDRILL(int64_t j);
void PLAYSOUNDPICKAXE();
void PLAYSOUNDEXPLOSION(int64_t k);
void PLAYSOUNDPICKUPITEM();
void PLAYSOUNDPICKUPTREASURE();
void PLAYSOUNDIMPOSSIBLEACTION();
void PLAYSOUNDMAPUNAVAILABLE();
void PLAYSOUNDPUSHING();
void STOPSOUNDPUSHING();
void PLAYSOUNDMENUMOVE(int64_t a, int64_t b);
void TURNOFFSOUNDS();
void PLAYSOUNDGAMEOVER();
void PLAYSOUNDGAMEOVER(int64_t v);
void PLAYSOUNDTOP10();
void PLAYSOUNDGAMEWON();
void PLAYSOUNDGAMEWON(int64_t v);
void STOPSOUNDGAMEWON();
// The map key sets the refusal note's duration itself.
void DURACAOSOMEX(int64_t i, uint8_t quadros);
