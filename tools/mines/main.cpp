// grutalha-mines: builds the mine pack from readable mine sources, takes packs
// and .map files apart into sources, and checks packs, .map files and sources.
//
//   grutalha-mines pack [--force] OUT.bin SOURCE...
//   grutalha-mines unpack PACK.bin DIR
//   grutalha-mines map SOURCE OUT.map
//   grutalha-mines text IN.map OUT
//   grutalha-mines check [--solve] FILE...
//   grutalha-mines solve MINE [--seconds S] [--out TAPE] [--progress] [--workers N] [--memory MB]
//                        [--shortest]
//   grutalha-mines link MINE [--tape TAPE] [--site URL]
//   grutalha-mines open LINK OUTDIR
//
// Exit 0 when everything is sound (or solved), 1 with one line per problem on
// stderr (or no tape found), 2 for a wrong command line, a bad mine or a tape
// that cannot be written. No command writes over one of its own inputs.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <filesystem>
#include <string>
#include <vector>

#if GRUTALHA_LINKS
#include "mines/link.h"
#endif
#include "mines/minefile.h"
#include "platform/arquivo.h"
#include "play/run.h"
#include "play/tape.h"
#include "solver/solver.h"

namespace fs = std::filesystem;
using minefile::Mine;

namespace {

// Goes to stderr with exit code 2 wherever a command line is rejected. AJUDA below is the long
// form, for stdout and exit 0. Both texts are kept by hand, so a new option has to be added to
// them as well as to the parsing code.
const char* const USO =
    "usage: grutalha-mines pack [--force] OUT.bin SOURCE...\n"
    "       grutalha-mines unpack PACK.bin DIR\n"
    "       grutalha-mines map SOURCE OUT.map\n"
    "       grutalha-mines text IN.map OUT\n"
    "       grutalha-mines check [--solve] FILE...\n"
    "       grutalha-mines solve MINE [--seconds S] [--out TAPE] [--progress] [--workers N] [--memory MB]\n"
    "                            [--shortest]\n"
    "       grutalha-mines link MINE [--tape TAPE] [--site URL]\n"
    "       grutalha-mines open LINK OUTDIR\n";

const char* const AJUDA =
    "grutalha-mines: builds, unpacks, converts and checks Grutalha's mine files.\n"
    "\n"
    "  pack OUT.bin SOURCE...   pack readable mine sources (.mine) into a mine pack (an OUT\n"
    "                           ending in .mine is refused, taken for a forgotten OUT, unless\n"
    "                           --force comes first)\n"
    "  unpack PACK.bin DIR      write every record of a pack as a source NNN.mine into DIR\n"
    "  map SOURCE OUT.map       turn a source into a custom mine file\n"
    "  text IN.map OUT          turn a custom mine file into a readable source\n"
    "  check FILE...            check packs, custom mines and sources; exit 1 on any problem\n"
    "  check --solve FILE...    check each mine, then search for a tape that completes it\n"
    "                           (one summary line a mine; --seconds, --workers, --memory as for\n"
    "                           solve)\n"
    "  solve MINE               search for a tape that completes MINE (a .mine source, a .map\n"
    "                           file or PACK.bin:N), replayed through the play rules before it\n"
    "                           is reported; exit 0 solved, 1 none found, 2 a bad mine or\n"
    "                           a TAPE that cannot be written (checked before the search)\n"
    "    --seconds S            the budget of wall time (default 60)\n"
    "    --out TAPE             write the tape to TAPE (default: standard output)\n"
    "    --progress             a live line on stderr: states a second, treasures, time\n"
    "    --workers N            worker processes (default: one per core)\n"
    "    --shortest             once a tape is found, spend the rest of the budget on shorter\n"
    "                           ones; the summary gives par= (the fewest frames) and first=\n"
    "    --memory MB            the memory all workers' states may take together (default: a\n"
    "                           quarter of the machine's, at most 2048 MB); reason=memory at it\n"
    "  link MINE                print a link that carries MINE (a source, a .map file or\n"
    "                           PACK.bin:N), to be opened by the game or its page\n"
    "    --tape TAPE            carry a tape or a recorded run (.run) that completes it\n"
    "    --site URL             the page the link opens (default: the build's site)\n"
    "  open LINK OUTDIR         write the link's mine as OUTDIR/mine.map (and its tape as\n"
    "                           OUTDIR/mine.tape, or its run as OUTDIR/mine.run)\n"
    "  -h, --help               print this help\n"
    "\n"
    "No command writes over one of its own inputs. The source format is described in\n"
    "docs/mines.md. Exit codes: 0 done, 1 a problem found, 2 bad use.\n";

// The number of problems reported since the program started; nothing resets it. pack and unpack
// take their exit code from it, and check --solve compares it before and after a file to see
// whether that file had any.
int problemas = 0;

// Every problem should go through here rather than straight to stderr: the count it raises is what
// turns into exit code 1 when a caller ignores a return value.
void problema(const std::string& arquivo, const std::string& o_que) {
    std::fprintf(stderr, "%s: %s\n", arquivo.c_str(), o_que.c_str());
    ++problemas;
}

// The length test comes first because the subtraction would wrap around for a string shorter than
// the ending. The comparison is case-sensitive, so "x.BIN" does not end in ".bin".
bool termina_com(const std::string& s, const std::string& fim) {
    return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

// An input file whole, up to the tool's limit; one line with the reason when not.
bool le_arquivo(const std::string& arquivo, std::vector<uint8_t>& b) {
    std::string motivo;
    if (minefile::read_file(arquivo, b, &motivo)) return true;
    problema(arquivo, "cannot be read: " + motivo);
    return false;
}

// True (with a line) when writing `saida` would replace one of `entradas`: the
// same file by any name, through links too.
bool sobre_entrada(const std::string& saida, const std::vector<std::string>& entradas) {
    // Two tests, since neither is enough alone: fs::equivalent sees through hard links and
    // symlinks but needs files that exist, while the canonical paths can also match when the
    // output is not there yet. The error codes keep a missing output from throwing.
    for (const auto& e : entradas) {
        std::error_code ec, e1, e2;
        if (fs::equivalent(saida, e, ec) || fs::weakly_canonical(saida, e1) == fs::weakly_canonical(e, e2)) {
            problema(saida, "is also an input (" + e + "): not written over");
            return true;
        }
    }
    return false;
}

// Reports every error the parser found, not just the first, so one run shows all there is to mend
// in a source. m is meant to be used only when this returns true.
bool le_fonte(const std::string& arquivo, Mine& m) {
    std::vector<uint8_t> b;
    if (!le_arquivo(arquivo, b)) {
        return false;
    }
    std::vector<std::string> erros;
    if (!minefile::parse_source(std::string(b.begin(), b.end()), m, erros)) {
        for (const auto& e : erros) problema(arquivo, e);
        return false;
    }
    return true;
}

// A .map file can decode and still leave warnings. A failed decode always reports them; a
// successful one does so only with relatar_sobras, which check sets. In that case the call returns
// true and problemas has still gone up.
bool le_map(const std::string& arquivo, Mine& m, bool relatar_sobras) {
    std::vector<uint8_t> b;
    if (!le_arquivo(arquivo, b)) {
        return false;
    }
    std::vector<std::string> avisos;
    const bool ok = minefile::decode_map(b, m, avisos);
    if (!ok || relatar_sobras)
        for (const auto& a : avisos) problema(arquivo, a);
    return ok;
}

// The one way this tool writes its result files. A failure is counted in problemas as well as
// returned, which is what lets unpack carry on past a record it could not write and still exit 1.
bool grava(const std::string& arquivo, const std::vector<uint8_t>& b) {
    std::string motivo;
    if (minefile::write_file_replacing(arquivo, b, motivo)) return true;
    problema(arquivo, "cannot be written: " + motivo);
    return false;
}

// Whether `arquivo` could be written now, before a long search is spent on it:
// its folder takes a new file and nothing but a regular file is in the way.
bool gravavel(const std::string& arquivo, std::string& motivo) {
    // The test is made on the path ALVOGRAVACAO gives, not on the name as typed, so the folder
    // probed below is the one that path lies in.
    const std::string alvo = ALVOGRAVACAO(arquivo);
    if (!ALVOSUBSTITUIVEL(alvo, motivo)) return false;
    // A bare file name such as "out.tape" has an empty parent path; the current folder stands in
    // for it.
    const fs::path pasta = fs::path(alvo).parent_path();
    // mkstemp writes the name it chose over the six X's, so this has to be a modifiable string,
    // and the same string then names the file to unlink.
    std::string teste = ((pasta.empty() ? fs::path(".") : pasta) / ".grutalha-mines-XXXXXX").string();
    // Really creating a file is the test: it meets permissions, a missing folder or a read-only
    // file system just as the later write would. An existing file at the target is not touched.
    const int fd = ::mkstemp(teste.data());
    if (fd < 0) {
        motivo = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(teste.c_str());
    return true;
}

// The characters are written as they stand, with no newline or encoding conversion.
bool grava_texto(const std::string& arquivo, const std::string& s) {
    return grava(arquivo, std::vector<uint8_t>(s.begin(), s.end()));
}

// A mine that is to go into a pack or a .map file must be sound.
bool sadia(const std::string& arquivo, const Mine& m) {
    // Goes through all the findings before answering, so each unsound point gets its own line.
    bool ok = true;
    for (const auto& p : minefile::check_mine(m)) {
        problema(arquivo, p);
        ok = false;
    }
    return ok;
}

// Works in stages, each stopping only at its end: read and check all the sources, then check the
// numbering, then encode and write. A run thus names every problem of a stage at once, and the
// output is not touched until all have passed. Returns 2 for bad use, 1 for problems, 0 when
// written.
int pack(const std::string& saida, const std::vector<std::string>& fontes, bool forcar) {
    // `pack mines/*.mine` with the output forgotten would pack over the first source.
    if (termina_com(saida, ".mine") && !forcar) {
        problema(saida, "a pack named like a mine source: give the pack's name first (or --force)");
        return 2;
    }
    if (sobre_entrada(saida, fontes)) return 2;
    std::vector<Mine> minas;
    // Runs parallel to minas: origem[i] is the file minas[i] came from. Both are pushed together,
    // only for sources that passed every check.
    std::vector<std::string> origem;
    for (const auto& f : fontes) {
        Mine m;
        if (!le_fonte(f, m)) continue;
        if (m.number < 0) {
            problema(f, "no 'mine' line: a pack record needs its number");
            continue;
        }
        if (!sadia(f, m)) continue;
        minas.push_back(std::move(m));
        origem.push_back(f);
    }
    // Stop before the numbering checks: a source skipped above would show up there as a gap and
    // give a second, misleading message.
    if (problemas) return 1;
    // Indices are sorted instead of the mines, so that origem can still be reached by position.
    // With files a, b, c numbered 2, 1, 2, ordem becomes 1, 0, 2: the stable sort keeps a before
    // c, and the duplicate is reported against c as "also in a".
    std::vector<size_t> ordem(minas.size());
    for (size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](size_t a, size_t b) { return minas[a].number < minas[b].number; });
    std::vector<Mine> registros;
    for (size_t i : ordem) registros.push_back(minas[i]);
    // The count is the number of playable mines: records 1..count, no gaps.
    // Record 0 is the demo mine.
    unsigned jogaveis = 0;
    // Sorting has put equal numbers side by side, so comparing with the previous record finds
    // every duplicate. Duplicates still count in jogaveis: two sources numbered 1 give a count of
    // 2, and the loop below then also reports mine 2 as missing.
    for (size_t i = 0; i < registros.size(); ++i) {
        if (i > 0 && registros[i].number == registros[i - 1].number)
            problema(origem[ordem[i]],
                     "mine " + std::to_string(registros[i].number) + " is also in " + origem[ordem[i - 1]]);
        if (registros[i].number > 0) ++jogaveis;
    }
    // With no duplicates, finding each of 1..jogaveis among jogaveis positive numbers proves there
    // are no others. For 0, 1 and 3 the count is 2, and mine 2 is reported missing.
    for (unsigned n = 1; n <= jogaveis; ++n) {
        if (!std::any_of(registros.begin(), registros.end(), [&](const Mine& m) { return m.number == n; }))
            problema(saida, "no source for mine " + std::to_string(n) +
                                ": the playable mines must be numbered 1.." + std::to_string(jogaveis));
    }
    if (problemas) return 1;
    // The pack is built whole in memory, so its size can be judged before anything at the output
    // path is replaced.
    const auto bytes = minefile::encode_pack(jogaveis, registros);
    if (bytes.size() <= 20) {
        problema(saida, "the pack would be " + std::to_string(bytes.size()) +
                            " bytes long, and the game refuses a pack of 20 bytes or less");
        return 1;
    }
    return grava(saida, bytes) ? 0 : 1;
}

// Gets out what it can: problems in the pack are reported, but the records that did decode are
// still written. The exit code is then 1 even though files were produced.
int unpack(const std::string& entrada, const std::string& pasta) {
    std::vector<uint8_t> b;
    if (!le_arquivo(entrada, b)) return 1;
    const auto p = minefile::decode_pack(b);
    for (const auto& s : p.problems) problema(entrada, s);
    std::error_code ec;
    // The error is not looked at here; if the folder could not be made, the writes into it fail
    // and grava reports them.
    fs::create_directories(pasta, ec);
    // A number given to several records: the game plays the first, and that is
    // the one written; the others are named once.
    std::map<int64_t, int> vezes;
    // First a count per number, then, in the writing loop, a marker: -1 means already written.
    // With two records numbered 7, vezes[7] is 2, the first is written and sets it to -1, and the
    // second is skipped.
    for (const Mine& m : p.records) ++vezes[m.number];
    for (const auto& [numero, n] : vezes)
        if (n > 1)
            problema(entrada, std::to_string(n) + " records numbered " + std::to_string(numero) +
                                  ": only the first is written");
    for (const Mine& m : p.records) {
        if (vezes[m.number] < 0) continue;
        vezes[m.number] = -1;
        char nome[32];
        // Padded to at least three digits so that names sort in mine order: 7 gives 007.mine,
        // while 1234 keeps its four digits.
        std::snprintf(nome, sizeof nome, "%03lld.mine", static_cast<long long>(m.number));
        grava_texto((fs::path(pasta) / nome).string(),
                    minefile::write_source(m, "Mine " + std::to_string(m.number) + " of " +
                                                  fs::path(entrada).filename().string()));
    }
    return problemas ? 1 : 0;
}

// The overlap test comes before the source is read. Only a sound mine is encoded, so a faulty
// source leaves any existing output as it was.
int map(const std::string& fonte, const std::string& saida) {
    Mine m;
    if (sobre_entrada(saida, {fonte})) return 2;
    if (!le_fonte(fonte, m) || !sadia(fonte, m)) return 1;
    return grava(saida, minefile::encode_map(m)) ? 0 : 1;
}

// Unlike map, this does not ask for a sound mine: whatever decodes becomes a source, and warnings
// from a successful decode are not shown.
int text(const std::string& entrada, const std::string& saida) {
    Mine m;
    if (sobre_entrada(saida, {entrada})) return 2;
    if (!le_map(entrada, m, false)) return 1;
    return grava_texto(saida, minefile::write_source(m, "From " + fs::path(entrada).filename().string())) ? 0
                                                                                                          : 1;
}

// The ending alone picks the reader: .bin is a pack, .map a custom mine, and anything else is
// parsed as a source. There is no return value; the caller learns the outcome from problemas.
void check(const std::string& arquivo) {
    std::vector<std::string> achados;
    if (termina_com(arquivo, ".bin")) {
        std::vector<uint8_t> b;
        if (!le_arquivo(arquivo, b)) {
            return;
        }
        achados = minefile::check_pack(minefile::decode_pack(b));
    } else if (termina_com(arquivo, ".map")) {
        Mine m;
        if (!le_map(arquivo, m, true)) return;
        achados = minefile::check_mine(m);
    } else {
        Mine m;
        if (!le_fonte(arquivo, m)) return;
        achados = minefile::check_mine(m);
    }
    for (const auto& a : achados) problema(arquivo, a);
}


// MINE of `solve`: a source, a .map file or PACK.bin:N.
bool le_mina(const std::string& arg, Mine& m) {
    // The last colon is the one that counts, and only when ".bin" stands before it, so colons
    // elsewhere in a path do no harm. "a/p.bin:12" splits into "a/p.bin" and "12", while
    // "a:b.mine" is read as a source.
    const auto dois = arg.rfind(':');
    if (dois != std::string::npos && termina_com(arg.substr(0, dois), ".bin")) {
        const std::string arquivo = arg.substr(0, dois), num = arg.substr(dois + 1);
        // Digits only, and at most five of them, so the stoll below can neither throw nor
        // overflow.
        if (num.empty() || num.size() > 5 || num.find_first_not_of("0123456789") != std::string::npos) {
            problema(arg, "the record is written PACK.bin:N, N a number");
            return false;
        }
        std::vector<uint8_t> b;
        if (!le_arquivo(arquivo, b)) {
            return false;
        }
        const auto p = minefile::decode_pack(b);
        for (const Mine& r : p.records)
            if (r.number == std::stoll(num)) {
                // The first record with the number wins, the same one unpack would write.
                m = r;
                return true;
            }
        problema(arquivo, "has no mine " + num);
        return false;
    }
    if (termina_com(arg, ".map")) return le_map(arg, m, false);
    return le_fonte(arg, m);
}

// What one search needs beyond the mine. An empty saida sends the tape to standard output, unless
// so_resumo holds it back; check has no --out, so there saida stays empty.
struct Busca {
    solver::Options opcoes;
    std::string saida;
    bool so_resumo = false;  // check --solve: the summary line only
};

// Searches and reports: the tape (to its file or standard output) and the
// summary line. 0 solved, 1 not, 2 the tape could not be written.
int resolve(const std::string& nome, const Mine& m, const Busca& b) {
    const auto r = solver::solve(m, b.opcoes);
    char resumo[400];
    if (r.solved) {
        char como[200];
        std::snprintf(como, sizeof como,
                      "found by grutalha-mines solve in %.1f s: best-first search, %lld states, worker %d; "
                      "replayed, completes the mine in %lld frames%s",
                      r.seconds, static_cast<long long>(r.states), r.worker, static_cast<long long>(r.frames),
                      b.opcoes.shortest ? " (par: the shortest found)" : "");
        // The note in como travels inside the tape text, so a saved tape tells how it was found.
        const std::string texto = solver::tape_text(r.tape, como);
        // The tape is written before the summary is printed: if the write fails, no line claiming
        // solved=1 appears.
        if (!b.saida.empty() && !grava_texto(b.saida, texto)) return 2;
        if (b.saida.empty() && !b.so_resumo) std::fputs(texto.c_str(), stdout);
        // Stays empty without --shortest, so the summary simply lacks the par= and first= fields.
        char par[80] = "";
        if (b.opcoes.shortest)
            std::snprintf(par, sizeof par, " par=%lld first=%lld%s", static_cast<long long>(r.frames),
                          static_cast<long long>(r.first_frames), r.par_proven ? " par_proven=1" : "");
        std::snprintf(resumo, sizeof resumo,
                      "solved=1 seconds=%.1f states=%lld frames=%lld tokens=%lld peak_mb=%lld bytes_per_state=%lld%s\n",
                      r.seconds, static_cast<long long>(r.states), static_cast<long long>(r.frames),
                      static_cast<long long>(r.tokens), static_cast<long long>(r.peak_rss_mb),
                      static_cast<long long>(r.bytes_per_state), par);
    } else {
        // The reason last, with what dropped the last states when none is left.
        std::string porque;
        // The first reason brings the heading and later ones a comma: two reasons a and b give "
        // because: a, b", and none leaves the string empty.
        for (const auto& p : r.because) porque += (porque.empty() ? " because: " : ", ") + p;
        std::snprintf(resumo, sizeof resumo, "solved=0 seconds=%.1f states=%lld peak_mb=%lld bytes_per_state=%lld reason=%s%s\n",
                      r.seconds, static_cast<long long>(r.states), static_cast<long long>(r.peak_rss_mb),
                      static_cast<long long>(r.bytes_per_state), r.reason.c_str(), porque.c_str());
        if (r.reason == "memory")
            std::fprintf(stderr, "%s: the search reached its memory cap of %lld MB (--memory MB)\n", nome.c_str(),
                         static_cast<long long>(r.memory_mb));
    }
    // The bare summary is for when it has standard output to itself. If the tape was just printed
    // there, the line is led by "; " to set it apart from the tape above it.
    if (!b.saida.empty() || !r.solved || b.so_resumo) std::fputs(resumo, stdout);
    else std::fprintf(stdout, "; %s", resumo);
    // check --solve: the reasons in words too.
    if (b.so_resumo && !r.solved) {
        // The limit that ended the search comes first, if it was time or memory, then the wording
        // of each reason, joined by "; ". Any other r.reason adds no phrase of its own.
        std::string palavras;
        if (r.reason == "budget") palavras = "none within the budget (--seconds)";
        else if (r.reason == "memory") palavras = "none within the memory cap (--memory)";
        for (const auto& p : r.because) palavras += (palavras.empty() ? "" : "; ") + solver::reason_words(p);
        std::printf("%s: no way found: %s\n", nome.c_str(), palavras.c_str());
    }
    return r.solved ? 0 : 1;
}

// The whole string has to be a number: "10s" fails because strtod stops before its end, and an
// empty string needs its own test since nothing is left over there. The range also shuts out NaN
// and infinity and keeps the later casts within int. Forms such as "1e3" are accepted, as 1000.
bool numero_positivo(const std::string& s, double& v) {
    char* fim = nullptr;
    v = std::strtod(s.c_str(), &fim);
    return !s.empty() && *fim == '\0' && v > 0 && v < 1e7;
}

// The options of `solve` and `check --solve`; false on bad use.
bool opcoes_busca(const std::vector<std::string>& a, size_t& i, Busca& b, bool& progresso_visto) {
    // Handles the one option at a[i]. For an option with a value, i is moved onto the value, and
    // the caller's own ++i then steps past it. When false is returned, i and b are unchanged, so
    // the caller can try a[i] as something else.
    const std::string& o = a[i];
    double v = 0;
    if (o == "--seconds" && i + 1 < a.size() && numero_positivo(a[i + 1], v)) {
        b.opcoes.seconds = v;
        ++i;
    } else if (o == "--workers" && i + 1 < a.size() && numero_positivo(a[i + 1], v) && v <= 16) {
        b.opcoes.workers = static_cast<int>(v);
        ++i;
    } else if (o == "--memory" && i + 1 < a.size() && numero_positivo(a[i + 1], v) && v >= 16) {
        b.opcoes.memory_mb = static_cast<int64_t>(v);
        ++i;
    } else if (o == "--shortest") {
        b.opcoes.shortest = true;
    } else if (o == "--progress") {
        b.opcoes.progress = progresso_visto = true;
    } else {
        return false;
    }
    return true;
}

int solve(const std::vector<std::string>& a) {
    Busca b;
    std::string mina;
    bool p = false;
    // Starts at 1 because a[0] is the command word. One mine is accepted; a second plain argument,
    // or a "--" word not known here, ends in the usage text.
    for (size_t i = 1; i < a.size(); ++i) {
        if (opcoes_busca(a, i, b, p)) continue;
        if (a[i] == "--out" && i + 1 < a.size()) b.saida = a[++i];
        else if (mina.empty() && a[i].rfind("--", 0) != 0) mina = a[i];
        else {
            std::fputs(USO, stderr);
            return 2;
        }
    }
    if (mina.empty()) {
        std::fputs(USO, stderr);
        return 2;
    }
    Mine m;
    if (!b.saida.empty()) {
        // The tape's file is checked first: a search of minutes is not thrown away at its end.
        std::string motivo;
        const auto dois = mina.rfind(':');
        // For PACK.bin:N the record number is cut off, as the overlap test needs the name of the
        // real file: with "p.bin:3", --out p.bin must be refused.
        const std::string arquivo_mina =
            dois != std::string::npos && termina_com(mina.substr(0, dois), ".bin") ? mina.substr(0, dois) : mina;
        if (sobre_entrada(b.saida, {arquivo_mina})) return 2;
        if (!gravavel(b.saida, motivo)) {
            problema(b.saida, "cannot be written: " + motivo);
            return 2;
        }
    }
    // Unlike in pack or map, an unreadable or unsound mine gives 2 here, since 1 means that the
    // search ran and found no tape.
    if (!le_mina(mina, m) || !sadia(mina, m)) return 2;
    return resolve(mina, m, b);
}

#if GRUTALHA_LINKS
// Builds the link from the mine and, if given, a tape or run, and prints it. Nothing is printed on
// standard output unless every part has been read and accepted.
int link(const std::vector<std::string>& a) {
    std::string mina, fita, site = enlace::site_padrao();
    for (size_t i = 1; i < a.size(); ++i) {
        if (a[i] == "--tape" && i + 1 < a.size()) fita = a[++i];
        else if (a[i] == "--site" && i + 1 < a.size()) site = a[++i];
        else if (mina.empty() && a[i].rfind("--", 0) != 0) mina = a[i];
        else {
            std::fputs(USO, stderr);
            return 2;
        }
    }
    if (mina.empty()) {
        std::fputs(USO, stderr);
        return 2;
    }
    Mine m;
    if (!le_mina(mina, m) || !sadia(mina, m)) return 2;
    enlace::Conteudo c;
    // Whatever form the mine came in, the link carries its .map encoding, which is what abre
    // decodes again.
    const auto bytes = minefile::encode_map(m);
    c.mapa.assign(bytes.begin(), bytes.end());
    if (!fita.empty()) {
        std::vector<uint8_t> b;
        if (!minefile::read_file(fita, b)) {
            problema(fita, "cannot be read");
            return 2;
        }
        c.texto.assign(b.begin(), b.end());
        std::string roteiro, erro;
        TCORRIDA corrida;
        // The opening words of the text, not the file name, tell a run from a tape. The parse
        // serves only as a test: corrida and roteiro are dropped, and the link carries the text
        // exactly as read.
        if (c.texto.rfind("grutalha run", 0) == 0) {
            if (!LECORRIDA(c.texto, corrida, erro)) {
                problema(fita, erro);
                return 2;
            }
            c.anexo = enlace::CORRIDA;
        } else {
            if (!LEFITA(c.texto, roteiro, erro)) {
                problema(fita, erro);
                return 2;
            }
            c.anexo = enlace::FITA;
        }
    }
    std::printf("%s\n", enlace::link(site, c).c_str());
    return 0;
}

// The reverse of link. The mine is decoded and checked in full before the folder is made, so a bad
// link leaves nothing on disk.
int abre(const std::string& texto, const std::string& pasta) {
    enlace::Conteudo c;
    std::string erro;
    if (!enlace::decodifica(texto, c, erro)) {
        problema("link", erro);
        return 1;
    }
    Mine m;
    std::vector<std::string> avisos;
    const std::vector<uint8_t> bytes(c.mapa.begin(), c.mapa.end());
    // Stricter than le_map: even a warning from a successful decode refuses the mine.
    if (!minefile::decode_map(bytes, m, avisos) || !avisos.empty() || !minefile::check_mine(m).empty()) {
        problema("link", "the link's mine is not a sound mine");
        return 1;
    }
    std::error_code ec;
    fs::create_directories(pasta, ec);
    // The mine goes first, then its tape or run if the link has one. Should that second write
    // fail, mine.map stays in place and the exit code is 1.
    if (!grava((fs::path(pasta) / "mine.map").string(), bytes)) return 1;
    if (c.anexo == enlace::FITA && !grava_texto((fs::path(pasta) / "mine.tape").string(), c.texto)) return 1;
    if (c.anexo == enlace::CORRIDA && !grava_texto((fs::path(pasta) / "mine.run").string(), c.texto)) return 1;
    return 0;
}
#endif

}  // namespace

// Picks the command by its name and its number of arguments together; a known command with the
// wrong count falls through to the usage text at the end, like an unknown one.
int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.empty()) {
        std::fputs(USO, stderr);
        return 2;
    }
    const std::string& cmd = a[0];
    if (cmd == "-h" || cmd == "--help") {
        std::fputs(AJUDA, stdout);
        return 0;
    }
    // --force counts only directly after "pack". The four words needed are pack, --force, OUT and
    // at least one SOURCE.
    if (cmd == "pack" && a.size() >= 4 && a[1] == "--force") return pack(a[2], {a.begin() + 3, a.end()}, true);
    // The test against "--force" matters when sources are missing: "pack --force out.bin" has
    // three words and would otherwise write a pack named --force.
    if (cmd == "pack" && a.size() >= 3 && a[1] != "--force") return pack(a[1], {a.begin() + 2, a.end()}, false);
    if (cmd == "unpack" && a.size() == 3) return unpack(a[1], a[2]);
    if (cmd == "map" && a.size() == 3) return map(a[1], a[2]);
    if (cmd == "text" && a.size() == 3) return text(a[1], a[2]);
    if (cmd == "check" && a.size() >= 2) {
        Busca b;
        b.so_resumo = true;
        bool resolver = false, p = false;
        std::vector<std::string> arquivos;
        // All arguments are read before any file is checked, so --solve and the search options
        // apply to every file wherever they stand on the line.
        for (size_t i = 1; i < a.size(); ++i) {
            if (a[i] == "--solve") resolver = true;
            else if (opcoes_busca(a, i, b, p)) continue;
            else arquivos.push_back(a[i]);
        }
        if (arquivos.empty()) {
            std::fputs(USO, stderr);
            return 2;
        }
        int falhas = 0;
        for (const auto& f : arquivos) {
            // Remembered so that a problem in one file keeps only that file from being searched,
            // not the ones after it.
            const int antes = problemas;
            check(f);
            // Packs are checked but not searched, even with --solve.
            if (!resolver || problemas != antes || termina_com(f, ".bin")) continue;
            Mine m;
            // check keeps nothing of what it read, so the mine is loaded again for the search.
            if (!le_mina(f, m)) continue;
            // The name is printed without a line end, and resolve's summary completes the line.
            // The flush shows which mine is being searched during a long wait.
            std::printf("%s: ", f.c_str());
            std::fflush(stdout);
            if (resolve(f, m, b) != 0) ++falhas;
        }
        // Unsolved mines are counted apart because resolve does not pass them to problema; either
        // kind of failure makes the exit code 1.
        return problemas || falhas ? 1 : 0;
    }
    if (cmd == "solve") return solve(a);
#if GRUTALHA_LINKS
    if (cmd == "link") return link(a);
    if (cmd == "open" && a.size() == 3) return abre(a[1], a[2]);
#endif
    std::fputs(USO, stderr);
    return 2;
}
