// The game's notices to the player about its files (a save that failed, a
// screenshot not written), in the player's language: texts of our own, kept in
// lang/<name>.notices beside each pack (the packs' format stays as it is).
//
// A notices file is a run of field pairs, read with the packs' field reader:
// a key, then its text (Latin-1, as the font draws). Keys are the kinds of
// failure ("top10", "settings", "mine", "screenshot", "copy", "save") and, for
// the reason line, the system's English reason ("No space left on device").
// Unknown keys are ignored; a missing file or key gives the English text.
// Two keys are no text: "font" ("latin-1": the pack draws with the wider font)
// and "code" (the pack's language code, "de", for the first start's choice).
#pragma once
#include <string>

// Reads the notices beside the pack file `pacote` (lang/X.lng: lang/X.notices)
// in place of the texts before; without the file, the English texts.
// LOADLANGUAGE calls it for every pack it loads.
void CARREGAAVISOS(const std::string& pacote);
// The pack file last given to CARREGAAVISOS ("" before): other files of our own
// beside it (lang/X.names) are found from it.
const std::string& PACOTEDOSAVISOS();
// The reading of a notices file's bytes.
void LEAVISOS(const std::string& bytes);
// One key of the notices beside the pack file `pacote`, "" when it is not
// there; the loaded notices stay as they are.
std::string AVISODOPACOTE(const std::string& pacote, const std::string& chave);
// The text for a key: the loaded one, else the English one, else the key itself.
std::string TEXTOAVISO(const std::string& chave);

// Our own text of key `chave` in the player's language (the notices file),
// else `ingles`: the screens of our own (help, keys, questions) keep their
// English texts beside their code.
std::string TEXTONOSSO(const char* chave, const char* ingles);
