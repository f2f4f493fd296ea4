// A look at a soundfont's chunks before the synthesiser is given it: the sample
// data a file declares must lie within the file and within a sane size, or the
// synthesiser would try to hold all of it (a small sparse file can declare
// gigabytes), and the presets and instruments within a sane size too. Only the
// RIFF chunk headers are read, never the samples.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace sf2 {

// The most sample data a soundfont may hold (FluidR3, the largest usual General
// MIDI soundfont, has 141 MB).
constexpr uint64_t MAXAMOSTRAS = 256ull << 20;
// The most of any other list (the presets and instruments, the names): the
// usual soundfonts have about 200 KB of them, and FluidSynth keeps all of it.
constexpr uint64_t MAXLISTA = 16ull << 20;

// Reads `n` bytes at `pos`; false when they cannot all be read.
using Leitor = std::function<bool(uint64_t pos, void* para, size_t n)>;

// "" when the chunks of a file of `tamanho` bytes are sound as far as sizes go
// (or the file is no RIFF soundfont at all: the synthesiser tells that itself);
// otherwise the reason, for one line.
std::string verifica(const Leitor& le, uint64_t tamanho);

// The same for a file: "" or the reason (a file that cannot be opened too).
std::string verifica_arquivo(const std::string& caminho);

}  // namespace sf2
