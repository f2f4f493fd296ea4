// Writing the player's files safely: the new content goes to a temporary file in
// the same folder, reaches the disk, and is renamed over the old file. A failed
// write leaves the old file whole and no temporary file behind.
#pragma once
#include <string>

bool GRAVAARQUIVO(const std::string& caminho, const std::string& conteudo);
