// The player's and the game's files, read and written safely.
//
// Reading: only a regular file is ever opened, and the open never blocks: a
// named pipe, a device or a folder by that name is refused at once, so a
// damaged or hostile data folder cannot stall the game.
//
// Writing: the new content goes to a temporary file created afresh in the same
// folder (never through a link, never an existing file or pipe), reaches the disk,
// and is renamed over the old file (the folder synced after the rename). Only a
// regular file is replaced: a target that is a pipe, a device or a folder, after
// any links, is refused and left as it is. A failed write leaves the old file whole and
// no temporary file behind. When the file is a symbolic link the save goes to
// the link's target (the temporary file beside it) and the link stays; the file
// keeps its mode. A hard link is broken: the name saved to gets a new file.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Opens a regular file for reading without blocking. The descriptor, or -1 with
// errno set (EINVAL for anything that is not a regular file).
int ABRECOMUM(const std::string& caminho);

// Reads a regular file whole, or its first `limite` bytes. False (bytes empty)
// when it is missing, unreadable, or not a regular file.
bool LEARQUIVO(const std::string& caminho, std::string& bytes, size_t limite = static_cast<size_t>(-1));

// Reads a regular file whole when it is no larger than `limite` bytes; a larger
// one is refused at once, without being read. False, with the reason in `motivo`.
bool LEARQUIVOLIMITADO(const std::string& caminho, std::string& bytes, size_t limite, std::string& motivo);

// The file a save of `caminho` replaces: its final target when it is a
// symbolic link, else the path itself.
std::string ALVOGRAVACAO(const std::string& caminho);

// True when a save may put a file at `alvo` (a save's final target, after
// ALVOGRAVACAO): nothing is there yet, a regular file, or a link going round in
// circles (replaced itself). False for a pipe, a device or a folder, with the
// reason ("not a regular file") in `motivo`.
bool ALVOSUBSTITUIVEL(const std::string& alvo, std::string& motivo);
// Syncs the folder holding `arquivo`, so that a rename into it is on disk.
void SINCRONIZAPASTA(const std::string& arquivo);

// True for a name the writer gives its temporary files: NAME.tmp- and 16
// lower-case hex digits.
bool TEMPORARIODOGRAVADOR(const std::string& nome);
// Removes the writer's temporary files left in `pasta` by a save that never
// finished (the game killed half way): regular files only, at least
// `idade_minima` seconds old; and a first start's half-made copy of the sample
// mines, the folder minas.tmp-<16 hex> (its files, never through a link).
// Returns how many went.
int LIMPATEMPORARIOS(const std::string& pasta, int idade_minima = 60);

// Writes `conteudo` as the file `caminho`. False when it could not: `motivo`
// then holds the system's reason.
bool GRAVAARQUIVO(const std::string& caminho, const std::string& conteudo, std::string& motivo);
bool GRAVAARQUIVO(const std::string& caminho, const std::string& conteudo);
// Writes `conteudo` as a new file `caminho`, whole or not at all, and never over
// anything already there (a file, a link): false with EEXIST's reason then.
bool GRAVANOVO(const std::string& caminho, const std::string& conteudo, std::string& motivo);

// The one line a failed save prints on stderr: "grutalha: cannot save FILE: REASON".
void AVISAGRAVACAO(const std::string& caminho, const std::string& motivo);
// GRAVAARQUIVO for the player's files: a failed write prints that line and is
// kept for the game's screen as a failure of kind `tipo` (below).
bool GRAVAOUAVISA(const std::string& caminho, const std::string& conteudo, const char* tipo = "save");

// Failures the player is told of on the game's own screen, besides stderr: a
// save, a screenshot, the first start's copy. `tipo` names the message ("top10",
// "settings", "mine", "screenshot", "copy", "save"); the game shows them in the
// player's language in the order they came. Safe from any thread.
struct FALHAJOGADOR {
    std::string tipo, arquivo, motivo;
};
void ANOTAFALHA(const std::string& tipo, const std::string& arquivo, const std::string& motivo);
// The failures not yet shown, oldest first; the list is emptied.
std::vector<FALHAJOGADOR> TOMAFALHAS();
// A screenshot just saved (F12), for the game's screen to name for a moment; a
// newer one replaces one not yet taken. Safe from any thread.
void ANOTAFOTO(const std::string& arquivo);
// The screenshot saved since the last call ("" when none).
std::string TOMAFOTO();
