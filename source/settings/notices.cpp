/*
 * Looks up the texts shown to the player, first in a table loaded from a notices file and then in
 * English. File bytes become a map of key and text pairs, which replaces the loaded table whole; a
 * one-key query builds a map of its own and leaves that table alone. Lookups read the table on
 * each call, so a newly loaded language shows from the next call on. The table and the pack path
 * are shared state with no lock, so a load must not overlap a lookup on another thread.
 */
#include "settings/notices.h"

#include <filesystem>
#include <map>
#include <sstream>

#include "platform/arquivo.h"
#include "settings/fields.h"

namespace {

// Built on the first call and kept until the program ends, so the reference stays valid. Marks
// such as {} and mNNN are handed out as they stand; nothing here fills them in.
const std::map<std::string, std::string>& INGLES() {
    static const std::map<std::string, std::string> t = {
        {"top10", "The top-10 table was not saved"},
        {"settings", "The settings were not saved"},
        {"mine", "The mine was not saved"},
        {"screenshot", "The screenshot was not saved"},
        {"copy", "The sample mines were not copied"},
        {"save", "A file was not saved"},
        {"language", "No language pack could be read"},
        {"rewind1", "Rewind used:"},
        {"rewind2", "this game's score will not enter the top-10"},
        {"shot", "Screenshot saved"},
        // The mines journal.
        {"journal", "Mines journal"},
        {"journal.name", "Mine"},
        {"journal.best", "Best"},
        {"journal.time", "Time"},
        {"journal.par", "Par"},
        {"journal.keys", "Enter: play   V: your best run   A: the author's run   Esc: back"},
        {"journal.locked", "Not reached yet: play the mines before it first"},
        {"journal.norun", "No run of yours is kept for this mine yet"},
        {"journal.notape", "This mine has no author's run"},
        {"journal.watchbest", "Your best run  -  Esc stops, Shift fast-forwards"},
        {"journal.watchauthor", "The author's run  -  Esc stops, Shift fast-forwards"},
        {"journal.done", "Done"},
        {"journal.custom", "Custom mine"},
        {"journal.mine", "Mine"},
        // A mine opened from a link or a file, with its proof.
        {"proof.yes", "Proven: the author's run completes this mine (N s)"},
        {"proof.no", "This link's run does not complete the mine"},
        // A .map file dropped on the window.
        {"drop.keep", "Keep this mine as your custom mine mNNN?"},
        {"drop.kept", "Kept as custom mine mNNN"},
        {"solver.searching", "searching..."},
        {"solver.found", "can be completed"},
        {"solver.par", "par {} frames (F6 plays it)"},
        {"solver.none", "no way found"},
        {"solver.blown", "a treasure was blown up"},
        {"solver.walled", "a treasure is walled in for good"},
        {"solver.tools", "too few pickaxes and drills"},
        {"solver.loads", "too few loads for the pits"},
        {"solver.breath", "too little breath for the water"},
        {"solver.time", "too little time"},
        {"solver.frames", "the way is too long for a tape"},
        {"solver.moves", "every move kills or leads nowhere"},
        {"solver.budget", "none within 30 s"},
        {"solver.failed", "the search could not run"},
        {"solver.missing", "grutalha-mines was not found beside the game"},
        {"solver.nomine", "the mine needs a treasure and a test copy"},
        {"solver.desktop", "the search for a way is a desktop feature"},
    };
    return t;
}

// Empty until a load, and again after a load that finds no file; every lookup then falls back.
std::map<std::string, std::string> GAVISOS;

}  // namespace

namespace {

std::map<std::string, std::string> pares(const std::string& bytes) {
    std::map<std::string, std::string> r;
    std::istringstream in(bytes);
    LEITORCAMPOS leitor(in);
    // A damaged file holds at most as many pairs as a file of its size can.
    while (!leitor.FIM() && r.size() < 256) {
        std::string chave = leitor.TEXTO();
        std::string texto = leitor.TEXTO();
        // The text has been read even when the key is empty, so dropping the pair keeps the next
        // one in step. A repeated key keeps its last text.
        if (!chave.empty()) r[std::move(chave)] = std::move(texto);
    }
    return r;
}

std::map<std::string, std::string> doarquivo(const std::string& pacote) {
    std::string bytes;
    // Only the extension changes: lang/X.lng gives lang/X.notices. A failed read counts as a file
    // without pairs.
    if (LEARQUIVO(std::filesystem::path(pacote).replace_extension(".notices").string(), bytes, 1 << 20))
        return pares(bytes);
    return {};
}

}  // namespace

void LEAVISOS(const std::string& bytes) { GAVISOS = pares(bytes); }

namespace {
std::string PACOTE;  // the language pack the notices came with
}  // namespace

// A reference to the live path: the next CARREGAAVISOS changes what a holder of it sees.
const std::string& PACOTEDOSAVISOS() { return PACOTE; }

void CARREGAAVISOS(const std::string& pacote) {
    PACOTE = pacote;
    // Assigned even when the file is missing, so no text of the previous language stays behind.
    GAVISOS = doarquivo(pacote);
}

// Reads and parses the file again on each call. An empty result can mean no file, no key or an
// empty text.
std::string AVISODOPACOTE(const std::string& pacote, const std::string& chave) {
    const auto t = doarquivo(pacote);
    const auto it = t.find(chave);
    return it == t.end() ? std::string() : it->second;
}

std::string TEXTOAVISO(const std::string& chave) {
    // An empty loaded text counts as missing: "top10" with no text still gives the English
    // sentence.
    if (auto it = GAVISOS.find(chave); it != GAVISOS.end() && !it->second.empty()) return it->second;
    if (auto it = INGLES().find(chave); it != INGLES().end()) return it->second;
    return chave;
}

// INGLES is not consulted here, so the caller's text is the only fallback. Neither pointer may be
// null, as both become strings.
std::string TEXTONOSSO(const char* chave, const char* ingles) {
    if (auto it = GAVISOS.find(chave); it != GAVISOS.end() && !it->second.empty()) return it->second;
    return ingles;
}
