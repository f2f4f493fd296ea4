// What the real window's front is told before the window opens: the player's
// window options and where its own files go. The game never sees any of this;
// grutalha's main sets it from the command line and options.ini.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/options.h"

namespace sdlfront {

struct Configuracao {
    opcoes::Opcoes opcoes;
    std::string arquivo_opcoes;  // options.ini, rewritten with the window's state at the end; "" = not kept
    std::string pasta_fotos;     // where F12 writes screenshots (made on first use)
    std::string mapas_controle;  // an extra gamecontrollerdb.txt, used when it exists
    std::string soundfont;       // --soundfont FILE, "" = none given
    // The General MIDI programs the game plays (at most 16): only their samples
    // are read. Empty: the soundfont's usual start, every channel on a preset.
    std::vector<uint8_t> programas;
};

void configura(const Configuracao& c);

// Sets what the X libraries will read from the environment (the compose
// table's cache folder). inicia() does it too; call it first when other threads
// are about to start, since the environment is no place to write to then.
void prepara_ambiente();

// Starts SDL (the connection to the display) ahead of the window, so that it can
// run while other start-up work goes on; opening the window does it otherwise.
// A failure is tried again, and told, when the window is opened.
void inicia();

// The sound thread started at launch: FluidSynth and the synthesiser are made
// while the folders are found and the display is connected, and the soundfont
// is read as soon as adianta_som() tells which (options.ini may name it). The
// sound is then ready about when the first menu shows rather than well after it,
// and INITSOUNDSYSTEM only opens the audio device. plat::midi_close() ends the
// thread however far it got.
void comeca_som();
// After configura(): the thread goes on to the soundfont when a soundfont file
// is there; otherwise it is called off, and INITSOUNDSYSTEM does everything as
// before (FluidSynth's own default, or the game stops with its message).
void adianta_som();

// A desktop dialog with one line and an OK button, for what stops the game before
// its window opens: a player who started it from the desktop's menu has no
// terminal to read the line on stderr. Returns when the player closes it.
void avisa(const std::string& texto);

// True once the sound thread has finished: the synthesiser plays, or it could not
// be made and the game runs silent.
bool som_pronto();

// How long the sound thread took to open FluidSynth and make the synthesiser,
// and to read the soundfont (ms), and when the sound was ready (CLOCK_MONOTONIC
// ms, 0 = never); for the start-up benchmark. Known once the sound has been closed.
void tempos_do_som(double& sinte_ms, double& soundfont_ms, double& pronto_em_ms);

}  // namespace sdlfront
