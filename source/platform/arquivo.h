// The player's and the game's files, read and written safely.
//
// Reading: only a regular file is ever opened, and the open never blocks: a
// named pipe, a device or a folder by that name is refused at once, so a
// damaged or hostile data folder cannot stall the game.
//
// Writing: the new content goes to a temporary file created afresh in the same
// folder (never through a link, never an existing file or pipe), reaches the disk,
// and is renamed over the old file. A failed write leaves the old file whole and
// no temporary file behind.
#pragma once
#include <cstddef>
#include <string>

// Opens a regular file for reading without blocking. The descriptor, or -1 with
// errno set (EINVAL for anything that is not a regular file).
int ABRECOMUM(const std::string& caminho);

// Reads a regular file whole, or its first `limite` bytes. False (bytes empty)
// when it is missing, unreadable, or not a regular file.
bool LEARQUIVO(const std::string& caminho, std::string& bytes, size_t limite = static_cast<size_t>(-1));

// Writes `conteudo` as the file `caminho`. False when it could not: `motivo`
// then holds the system's reason.
bool GRAVAARQUIVO(const std::string& caminho, const std::string& conteudo, std::string& motivo);
bool GRAVAARQUIVO(const std::string& caminho, const std::string& conteudo);

// The one line a failed save prints on stderr: "grutalha: cannot save FILE: REASON".
void AVISAGRAVACAO(const std::string& caminho, const std::string& motivo);
// GRAVAARQUIVO for the player's files: a failed write prints that line.
bool GRAVAOUAVISA(const std::string& caminho, const std::string& conteudo);
