// The text table and the language packs lang/<name>.lng.
//
// Every text of the game is Latin-1, the bytes the bitmap font draws; file names
// on disk are UTF-8. Pack names cross between the two only here: a pack file
// lang/Português.lng is listed, drawn and stored in config.grt as the Latin-1
// name "Português" and found again from it.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

constexpr int NTEXTOS = 160;
constexpr int MAXIDIOMAS = 9;

extern std::string GTEXT[NTEXTOS];
extern std::string GLANGNAME[MAXIDIOMAS];
extern int64_t GLANGCOUNT;      // highest index of GLANGNAME in use, -1 for none
extern int64_t GCURRLANGINDEX;  // highlighted entry of the language menu
extern std::string GCURRLANGNAME;
// Set while the pack in use asks for the wider font (the line "font", "latin-1"
// of its notices file): the bytes LETRAS lacks then draw with their glyphs.
extern bool GLETRASLARGAS;

// Loads lang/<name>.lng into GTEXT, field i into GTEXT(i), at most 160 fields;
// entries past the pack's last field keep their texts. Its notices file then
// gives the notices and GLETRASLARGAS. False, with the table
// unchanged, when the pack does not exist, cannot be read, or the name could
// lead out of lang/ (a path separator, "..", a control character, empty).
bool LOADLANGUAGE(const std::string& nome);
// The reading of a pack's bytes into GTEXT, as LOADLANGUAGE does once the file is found.
void LELINGUA(const std::string& bytes);

// Lists the packs of lang/ into GLANGNAME (at most nine, in name order) and
// puts GCURRLANGINDEX on the one named exactly GCURRLANGNAME, else on 0.
void LOADLANGUAGENAMES();

// Start-up's choice of pack: the stored name, else the name in lower case (which
// then replaces GCURRLANGNAME), else "English", else the first pack in lang/ by
// name; with none that can be read, one line on stderr and a notice of kind
// "language" for the screen (the texts stay empty).
void CARREGAIDIOMAINICIAL();

// True for a name that may become part of the path lang/<name>.lng.
bool NOMEIDIOMASEGURO(const std::string& nome);

// Latin-1 lower case: A..Z and the accented capitals À..Þ (not ×).
std::string MINUSCULASLATIN1(std::string s);

// The boundary between Latin-1 texts and UTF-8 file names.
std::string LATIN1PARAUTF8(const std::string& s);
// False when the UTF-8 name holds a character Latin-1 does not have; a name that
// is not UTF-8 at all is taken byte for byte.
bool UTF8PARALATIN1(const std::string& s, std::string& saida);

// Language codes ("de") and the packs they choose, first match first.
using TCODIGOS = std::vector<std::pair<std::string, std::string>>;
// The six shipped packs' codes (Latin-1 names: "Español", "Français", ...).
const TCODIGOS& CODIGOSPADRAO();
// The codes the packs in lang/ declare (the "code" line of their notices
// files), then CODIGOSPADRAO: a new pack is chosen by the locale without a
// change to the code.
TCODIGOS CODIGOSDOSIDIOMAS();

// The pack a player's locale asks for, from LC_ALL, LC_MESSAGES and LANG (null
// for an unset variable): the first that is set and not empty rules, as in the
// C library. Its language code (before any _territory, .encoding or @modifier,
// any case) chooses the pack of that code in `codigos`; no match ("C", "POSIX",
// "en_GB", a language without a pack) gives "English".
std::string IDIOMADOLOCAL(const char* lc_all, const char* lc_messages, const char* lang,
                          const TCODIGOS& codigos = CODIGOSPADRAO());

// The pack for a browser's list of preferred languages (navigator.languages,
// comma-separated tags such as "de-CH,en-US"): the first tag in a language the
// game has (English included) rules; none of them gives "English".
std::string IDIOMADASLINGUAS(const std::string& lista, const TCODIGOS& codigos = CODIGOSPADRAO());
