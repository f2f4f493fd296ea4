// The settings file config.grt: three lines, the volume, the highest pack mine
// reached and the name of the language pack in use.
#pragma once
#include <cstdint>
#include <string>

#include "settings/language.h"

// Start-up's reading of config.grt into GJOGO.VOLUME (low 8 bits), GJOGO.MAIORMINA
// and GCURRLANGNAME; the defaults 64, 1 and "English" when the file cannot be read
// or is not a regular file.
void LECONFIG();
// The same reading from the file's bytes.
void LECONFIGBYTES(const std::string& bytes);

// Writes config.grt anew from the three values. The file is written under a
// temporary name in the same folder and renamed over the old one, so a failed
// write leaves the old file as it was and prints one line on stderr naming the
// file and the system's reason.
void REGRAVACONFIG();

// A new player's first start: when config.grt does not exist yet, writes it with
// the default volume (64) and highest mine (1) and the pack `idioma` (from
// IDIOMADOLOCAL). False, writing nothing, when the file is already there.
bool PRIMEIRACONFIG(const std::string& idioma);
