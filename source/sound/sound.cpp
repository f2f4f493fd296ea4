/*
 * Turns game events into MIDI short messages. LOADSOUNDS builds the effect tables first; an effect
 * then sends its program and note on, and most also set a frame count that SILENCIA runs down to
 * the note off. The two tunes skip that countdown: each new note ends the previous one, which they
 * remember in ULTNOTAGAMEOVER. Messages pass through SENDMIDI, so GSOMMUDO mutes them all at one
 * point.
 */
#include "sound/sound.h"

#include <cmath>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/platform.h"

TSOM SOM[7][5];
TSOM SOMEX[8];
uint32_t ULTNOTAGAMEOVER = 0;
uint8_t QTDNOTASVENCEU = 0;
double TIMERNOTAVENCEU = 0;

namespace {

constexpr uint32_t PROGRAM = 0xC0, NOTEON = 0x90, NOTEOFF = 0x80;

TSOM NOTA(uint32_t canal, uint32_t programa, uint32_t nota, uint32_t vel) {
    TSOM s;
    s.PROGRAMA = MENSAGEMMIDI(PROGRAM + canal, programa, 0);
    s.LIGA = MENSAGEMMIDI(NOTEON + canal, nota, vel);
    s.DESLIGA = MENSAGEMMIDI(NOTEOFF + canal, nota, vel);
    return s;
}

// The program goes out before the note because sounds with different programs share a channel.
// Replaying a sound that is still pending restarts its countdown.
void TOCAPOR(TSOM& s, uint8_t quadros) {
    SENDMIDI(s.PROGRAMA);
    SENDMIDI(s.LIGA);
    s.DURACAO = quadros;
}

// The note off goes out once, on the step from 1 to 0; a count of 8 ends the note on the eighth
// call.
void ENVELHECE(TSOM& s) {
    if (s.DURACAO == 0) return;
    if (--s.DURACAO == 0) SENDMIDI(s.DESLIGA);
}

uint32_t NOTAANTERIOR() { return ULTNOTAGAMEOVER >> 8; }

}  // namespace

// The masks keep an oversized value from spilling into the next byte. Status 0x90 with data 60 and
// 127 gives 0x7F3C90.
uint32_t MENSAGEMMIDI(uint32_t status, uint32_t d1, uint32_t d2) {
    return (status & 0xFF) | (d1 & 0x7F) << 8 | (d2 & 0x7F) << 16;
}

std::span<const uint8_t> PROGRAMASUSADOS() {
    // Impacts (118, 117, 127, 47, 115, 124), blasts, items and refusals (127,
    // 114, 21, 126), the game-over tune (101), the victory tune (118, 107).
    static const uint8_t programas[] = {118, 117, 127, 47, 115, 124, 114, 21, 126, 101, 107};
    // The array is static, so the returned span stays valid after the call.
    return programas;
}

bool INITSOUNDSYSTEM() { return plat::midi_open(); }

void LOADSOUNDS() {
    static const uint32_t notas[7][5] = {{},
                                         {0, 52, 45, 59, 63},
                                         {0, 67, 68, 69, 70},
                                         {0, 76, 72, 67, 60},
                                         {0, 60, 67, 64, 56},
                                         {0, 89, 90, 91, 92},
                                         {0, 87, 86, 85, 84}};
    static const uint32_t programas[7] = {0, 118, 127, 47, 115, 124, 127};
    static const uint32_t velocidades[7] = {0, 111, 119, 127, 127, 127, 127};
    for (uint32_t i = 1; i <= 6; ++i)
        for (uint32_t j = 1; j <= 4; ++j) {
            const uint32_t prog = (i == 1 && j == 4) ? 117 : programas[i];
            SOM[i][j] = NOTA(i - 1, prog, notas[i][j], velocidades[i]);
        }
    static const uint32_t ex[8][3] = {{},
                                      {127, 50, 127},
                                      {127, 47, 127},
                                      {127, 35, 127},
                                      {114, 64, 111},
                                      {114, 72, 95},
                                      {21, 41, 111},
                                      {126, 65, 111}};
    for (int k = 1; k <= 7; ++k) SOMEX[k] = NOTA(6, ex[k][0], ex[k][1], ex[k][2]);
    ULTNOTAGAMEOVER = 0;
    QTDNOTASVENCEU = 0;
    TIMERNOTAVENCEU = 0;
}

bool GSOMMUDO = false;

void SENDMIDI(uint32_t mensagem) {
    if (!GSOMMUDO) plat::midi_short(mensagem);
}

void FREESOUND() { plat::midi_close(); }

void SILENCIA() {
    // The volume screen changes GJOGO.VOLUME; the output follows it every frame.
    plat::midi_volume(GJOGO.VOLUME);
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 4; ++j) ENVELHECE(SOM[i][j]);
        ENVELHECE(SOMEX[i]);  // SOMEX(7), the pushing note, is never aged
    }
}

void PLAYSOUNDOBJECTIMPACTS() {
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 4; ++j)
            if (TOCA[i][j] == 1) TOCAPOR(SOM[i][j], 8);
}

// Out-of-range entries are ignored rather than read past the tables.
void PLAYSOUNDDRILL(int64_t j) {
    if (j >= 1 && j <= 4) TOCAPOR(SOM[5][j], 16);
}
void PLAYSOUNDPICKAXE() { TOCAPOR(SOM[6][1], 1); }
void PLAYSOUNDEXPLOSION(int64_t k) {
    if (k >= 1 && k <= 7) TOCAPOR(SOMEX[k], 16);
}
void PLAYSOUNDPICKUPITEM() { TOCAPOR(SOMEX[4], 10); }
void PLAYSOUNDPICKUPTREASURE() { TOCAPOR(SOMEX[5], 10); }
void PLAYSOUNDIMPOSSIBLEACTION() { TOCAPOR(SOMEX[6], 10); }

// Leaves DURACAO alone, so this call by itself schedules no note off; DURACAOSOMEX does that.
void PLAYSOUNDMAPUNAVAILABLE() {
    SENDMIDI(SOMEX[6].PROGRAMA);
    SENDMIDI(SOMEX[6].LIGA);
}

void PLAYSOUNDPUSHING() {
    SENDMIDI(SOMEX[7].PROGRAMA);
    SENDMIDI(SOMEX[7].LIGA);
}
void STOPSOUNDPUSHING() { SENDMIDI(SOMEX[7].DESLIGA); }

// Ends note 64 + a and starts 64 + b on channel 0. Nothing is scheduled to end the new note: it
// lasts until a later call passes the same value as a.
void PLAYSOUNDMENUMOVE(int64_t a, int64_t b) {
    SENDMIDI(MENSAGEMMIDI(NOTEOFF, static_cast<uint32_t>(64 + a), 127));
    SENDMIDI(MENSAGEMMIDI(PROGRAM, 118, 0));
    SENDMIDI(MENSAGEMMIDI(NOTEON, static_cast<uint32_t>(64 + b), 127));
}

void TURNOFFSOUNDS() {
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 4; ++j) SENDMIDI(SOM[i][j].DESLIGA);
    for (int k = 1; k <= 7; ++k) SENDMIDI(SOMEX[k].DESLIGA);
}

// Outside STATUSFIMJOGO a note starts on every call; in it, only when r is below 0.02, which
// spaces the notes at random. A second draw of 0.5 gives note 64 + 16 = 80, passed as 20480.
void PLAYSOUNDGAMEOVER() {
    const double r = RND();
    if (GJOGO.STATUS != STATUSFIMJOGO || 500 * r < 10) {
        const double r2 = RND();
        PLAYSOUNDGAMEOVER(256 * (64 + static_cast<int64_t>(std::floor(32 * r2))));
    }
}

void PLAYSOUNDGAMEOVER(int64_t v) {
    SENDMIDI(MENSAGEMMIDI(PROGRAM + 7, 101, 0));
    // Must come before ULTNOTAGAMEOVER is overwritten below, or the old note could no longer be
    // found and ended.
    SENDMIDI(MENSAGEMMIDI(NOTEOFF + 7, NOTAANTERIOR(), 96));
    SENDMIDI(MENSAGEMMIDI(NOTEON + 7, static_cast<uint32_t>(v / 256), 96));
    ULTNOTAGAMEOVER = static_cast<uint32_t>(v);
}

void PLAYSOUNDTOP10() { SENDMIDI(MENSAGEMMIDI(NOTEOFF + 7, NOTAANTERIOR(), 111)); }

void PLAYSOUNDGAMEWON() {
    const double t = CLOCK();
    // A phrase has six notes at least 0.11 apart. After the sixth, the count returns to 0 once 0.6
    // has passed, and the next call opens a new phrase.
    if (QTDNOTASVENCEU == 0 || (QTDNOTASVENCEU <= 5 && t - TIMERNOTAVENCEU >= 0.11)) {
        ++QTDNOTASVENCEU;
        const int64_t anterior = NOTAANTERIOR();
        int64_t nota;
        if (QTDNOTASVENCEU == 1) {
            nota = 36 + static_cast<int64_t>(std::floor(32 * RND()));
        } else {
            // Steps from one below the previous note to four above. A repeat drops by two instead:
            // after 50, a draw of 0.2 gives 50 again, which becomes 48.
            nota = anterior - 1 + static_cast<int64_t>(std::floor(6 * RND()));
            if (nota == anterior) nota -= 2;
        }
        PLAYSOUNDGAMEWON(256 * nota);
        TIMERNOTAVENCEU = CLOCK();
    } else if (t - TIMERNOTAVENCEU >= 0.6) {
        QTDNOTASVENCEU = 0;
    }
}

// Plays two voices, the note on channel 0 and the note two semitones higher on channel 1, so both
// old notes are ended with the same offset.
void PLAYSOUNDGAMEWON(int64_t v) {
    const uint32_t anterior = NOTAANTERIOR(), nota = static_cast<uint32_t>(v / 256);
    SENDMIDI(MENSAGEMMIDI(PROGRAM + 0, 118, 0));
    SENDMIDI(MENSAGEMMIDI(PROGRAM + 1, 107, 0));
    SENDMIDI(MENSAGEMMIDI(NOTEOFF + 1, anterior + 2, 95));
    SENDMIDI(MENSAGEMMIDI(NOTEOFF + 0, anterior, 111));
    SENDMIDI(MENSAGEMMIDI(NOTEON + 1, nota + 2, 96));
    SENDMIDI(MENSAGEMMIDI(NOTEON + 0, nota, 111));
    ULTNOTAGAMEOVER = static_cast<uint32_t>(v);
}

void STOPSOUNDGAMEWON() {
    SENDMIDI(MENSAGEMMIDI(NOTEOFF + 0, NOTAANTERIOR(), 111));
    SENDMIDI(MENSAGEMMIDI(NOTEOFF + 1, NOTAANTERIOR() + 2, 95));
}

// Changes only the countdown and sends nothing; a count of 0 cancels a pending note off.
void DURACAOSOMEX(int64_t i, uint8_t quadros) {
    if (i >= 1 && i <= 7) SOMEX[i].DURACAO = quadros;
}
