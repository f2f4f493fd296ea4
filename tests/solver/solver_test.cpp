// The solver: small mines made for it, each needing one rule, solved by
// grutalha-mines and their tapes replayed by grutalha-sim; a mine with no way
// to its treasure given up on; and kept states that play on exactly as the
// live state would have.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/comando.h"
#include "common/pasta_temp.h"
#include "common/sim.h"
#include "core/frameloop.h"
#include "core/world.h"
#include "mines/minefile.h"
#include "play/gravity.h"
#include "play/tape.h"
#include "solver/solver.h"

namespace {

using minefile::Mine;

const std::string MINAS = std::string(GRUTALHA_SOURCE_DIR) + "/tests/solver/mines/";

Mine le_mina(const std::string& caminho) {
    std::ifstream in(caminho);
    std::stringstream ss;
    ss << in.rdbuf();
    Mine m;
    std::vector<std::string> erros;
    EXPECT_TRUE(minefile::parse_source(ss.str(), m, erros)) << caminho << (erros.empty() ? "" : erros[0]);
    return m;
}

Saida roda(const std::string& cmd) { return RODACOMANDO(cmd); }

// The tape t.tape in the test's folder played by grutalha-sim from the start of
// `jogo` (--play-custom N or --play-mine N): its exit code and what it printed.
Saida replay(const PastaTempDir& tmp, const std::string& jogo) {
    const fs::path saida = tmp.pasta / "sim.txt";
    const int codigo = RODASIM("--data '" + std::string(GRUTALHA_RUN_DIR) + "' --user-dir '" + tmp.pasta.string() +
                                   "' " + jogo + " --tape '" + (tmp.pasta / "t.tape").string() + "'",
                               saida);
    std::ifstream in(saida);
    std::stringstream ss;
    ss << in.rdbuf();
    return Saida{codigo, ss.str()};
}

// Each mine needs the rule it is named after; the tool's tape must complete it
// in grutalha-sim, played as a custom mine.
class Resolve : public ::testing::TestWithParam<const char*> {
protected:
    PastaTempDir tmp;
    void SetUp() override { tmp.entra(); }
    void TearDown() override { tmp.sai(); }
};

TEST_P(Resolve, TheToolsTapeCompletesTheMineInTheRunner) {
    const std::string fonte = MINAS + GetParam() + ".mine";
    const std::string mines = std::string("'") + GRUTALHA_MINES + "' ";
    const Saida s = roda(mines + "solve '" + fonte + "' --workers 1 --seconds 600 --out t.tape");
    ASSERT_EQ(s.codigo, 0) << s.texto;
    EXPECT_NE(s.texto.find("solved=1 "), std::string::npos) << s.texto;
    std::ifstream fita("t.tape");
    std::string primeira;
    std::getline(fita, primeira);
    EXPECT_EQ(primeira.rfind("; found by grutalha-mines solve", 0), 0u) << primeira;

    ASSERT_EQ(roda(mines + "map '" + fonte + "' minas/m001.map").codigo, 0);
    const Saida r = replay(tmp, "--play-custom 1");
    EXPECT_EQ(r.codigo, 0) << r.texto;
    EXPECT_NE(r.texto.find("completed=1 deaths=0"), std::string::npos) << r.texto;
}

INSTANTIATE_TEST_SUITE_P(Minas, Resolve, ::testing::Values("push", "pickaxe", "charge", "gallery"));

// Mines that cannot be completed, given up on from the start rather than
// after a long search: the dead-end tests see it in every first move.
struct SemSaida {
    const char* nome;
    std::string mina;
    const char* porque;  // the reason the search gives, and the words check --solve prints
    const char* palavras;
};

void PrintTo(const SemSaida& s, std::ostream* os) { *os << s.nome; }

class Impossivel : public ::testing::TestWithParam<SemSaida> {};

TEST_P(Impossivel, IsExhaustedAtOnce) {
    const Mine m = le_mina(GetParam().mina);
    solver::Options o;
    o.workers = 2;
    o.seconds = 600;
    o.max_states = 5000;
    const auto r = solver::solve(m, o);
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.reason, "exhausted");
    EXPECT_LT(r.states, 50);
    EXPECT_TRUE(r.tape.empty());
    ASSERT_FALSE(r.because.empty());
    EXPECT_EQ(r.because[0], GetParam().porque);

    const Saida s = roda(std::string("'") + GRUTALHA_MINES + "' check --solve --workers 1 '" + GetParam().mina + "'");
    EXPECT_EQ(s.codigo, 1) << s.texto;
    EXPECT_NE(s.texto.find(std::string("reason=exhausted because: ") + GetParam().porque), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find(std::string("no way found: ") + GetParam().palavras), std::string::npos) << s.texto;
}

INSTANTIATE_TEST_SUITE_P(
    Minas, Impossivel,
    ::testing::Values(
        // an unbreakable wall between
        SemSaida{"walled", MINAS + "walled.mine", "walled", "a treasure is walled in"},
        // breakable rock between, and nothing left anywhere to break it
        SemSaida{"no_tools", MINAS + "no-tools.mine", "walled", "a treasure is walled in, with nothing left"},
        // two treasures walled in apart, and one drill
        SemSaida{"one_drill", MINAS + "one-drill.mine", "tools", "too few pickaxes and drills"},
        // too many columns away for the time limit
        SemSaida{"timed", MINAS + "timed.mine", "time", "too little time"},
        // too many rows down for the time limit, in the miner's own column
        SemSaida{"timed_deep", MINAS + "timed-deep.mine", "time", "too little time"},
        // two pits to bridge and one load
        SemSaida{"loads", MINAS + "loads.mine", "loads", "too few loads left to bridge the pits"},
        // a flooded tunnel longer than a breath, and no bottle
        SemSaida{"breath", MINAS + "breath.mine", "breath", "too little breath and oxygen"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The demo mine, read from the pack as the game reads it: its last two
// treasures lie in the chamber under the water, opened only through the one
// cracked rock in its roof, which the attract-mode demo never breaks.
class DemoMine : public ::testing::Test {
protected:
    PastaTempDir tmp;
    void SetUp() override { tmp.entra(); }
    void TearDown() override { tmp.sai(); }
};

TEST_F(DemoMine, FromThePackIsSolvedAndItsTapeReplays) {
    const Saida s = roda(std::string("'") + GRUTALHA_MINES + "' solve '" + GRUTALHA_RUN_DIR +
                         "/minas.bin:0' --workers 2 --seconds 600 --out t.tape");
    ASSERT_EQ(s.codigo, 0) << s.texto;
    const Saida r = replay(tmp, "--play-mine 0");
    EXPECT_EQ(r.codigo, 0) << r.texto;
    EXPECT_NE(r.texto.find("mine=0 completed=1 deaths=0"), std::string::npos) << r.texto;
}

TEST(Solver, BadUseAndBadMinesExitTwo) {
    const std::string mines = std::string("'") + GRUTALHA_MINES + "' ";
    EXPECT_EQ(roda(mines + "solve").codigo, 2);
    EXPECT_EQ(roda(mines + "solve '" + MINAS + "push.mine' --seconds -3").codigo, 2);
    EXPECT_EQ(roda(mines + "solve '" + MINAS + "push.mine' --memory 8").codigo, 2);  // below 16 MB
    EXPECT_EQ(roda(mines + "solve '" + MINAS + "push.mine' --memory lots").codigo, 2);
    EXPECT_EQ(roda(mines + "solve /nonexistent.mine").codigo, 2);
    EXPECT_EQ(roda(mines + "solve '" + std::string(GRUTALHA_RUN_DIR) + "/minas.bin:999'").codigo, 2);
}

TEST(Solver, CheckSolveGivesEachMineItsSummary) {
    const std::string mines = std::string("'") + GRUTALHA_MINES + "' check --solve --workers 1 ";
    const Saida bom = roda(mines + "'" + MINAS + "push.mine'");
    EXPECT_EQ(bom.codigo, 0) << bom.texto;
    EXPECT_NE(bom.texto.find("push.mine: solved=1 "), std::string::npos) << bom.texto;
    const Saida ruim = roda(mines + "'" + MINAS + "push.mine' '" + MINAS + "walled.mine'");
    EXPECT_EQ(ruim.codigo, 1) << ruim.texto;
    EXPECT_NE(ruim.texto.find("walled.mine: solved=0 "), std::string::npos) << ruim.texto;
    EXPECT_NE(ruim.texto.find("reason=exhausted"), std::string::npos) << ruim.texto;
}

// Kept states: restored, the same moves give the same state, and the hash
// sees what changed and not the clock.
struct Volta {
    const char* nome;
    const char* mina;  // under data/mines/ or the test mines
    std::vector<std::string> antes, lances;
    bool muda;  // the moves change the hashed state
};

void PrintTo(const Volta& v, std::ostream* os) { *os << v.nome; }

class IdaEVolta : public ::testing::TestWithParam<Volta> {};

TEST_P(IdaEVolta, RestoredStatePlaysTheSame) {
    const Volta& v = GetParam();
    const Mine m = le_mina(std::string(GRUTALHA_SOURCE_DIR) + "/" + v.mina);
    solver::prepare_rules();
    std::string erro;
    ASSERT_TRUE(solver::start_mine(m, erro)) << erro;
    solver::keep_base();
    int64_t quadros = 0;
    for (const auto& l : v.antes) ASSERT_EQ(solver::play_tokens(l, 400, quadros), solver::Outcome::Done) << l;
    solver::Kept inicio;
    solver::keep(inicio);
    const uint64_t h0 = solver::state_hash();

    auto joga = [&](solver::Kept& fim) {
        for (const auto& l : v.lances) EXPECT_EQ(solver::play_tokens(l, 400, quadros), solver::Outcome::Done) << l;
        solver::keep(fim);
        return solver::state_hash();
    };
    solver::Kept a, b;
    const uint64_t ha = joga(a);
    // Something else in between, then back.
    solver::play_tokens("W30", 100, quadros);
    solver::restore(inicio);
    EXPECT_EQ(solver::state_hash(), h0);
    const uint64_t hb = joga(b);
    EXPECT_EQ(ha, hb);
    EXPECT_EQ(a.bytes, b.bytes);
    solver::restore(a);
    const TBONECO ma = GBONECO;
    solver::restore(b);
    EXPECT_EQ(ma.X, GBONECO.X);
    EXPECT_EQ(ma.Y, GBONECO.Y);
    EXPECT_EQ(ma.TEMPO, GBONECO.TEMPO);
    EXPECT_EQ(ma.AR, GBONECO.AR);
    EXPECT_EQ(ha != h0, v.muda);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IdaEVolta,
    ::testing::Values(
        Volta{"first_step", "data/mines/003-stones.mine", {}, {"R08"}, true},
        Volta{"boulder_drops_behind", "data/mines/003-stones.mine", {"R10", "D08"}, {"R12"}, true},
        Volta{"stone_pushed", "data/mines/003-stones.mine", {"R10", "D08", "R12"}, {"R15"}, true},
        Volta{"fuse_burning", "tests/solver/mines/charge.mine", {"R09", "R10", "R11", "R12", "IV "}, {"L10", "W48"},
              true},
        Volta{"wait_is_only_time", "data/mines/003-stones.mine", {"R08"}, {"W40"}, false}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace

// The search's frame (no input read, the active gravity pass) against the
// game's: every pack tape played through the whole frame with both gravity
// passes run from the same state in every frame gives the same layers, miner
// and sounds; then through the search's frame it ends in the same frame.
TEST(SearchFrame, EveryPackTapePlaysAsInTheGame) {
    solver::prepare_rules();
    int tapes = 0;
    for (const auto& e : fs::directory_iterator(std::string(GRUTALHA_SOURCE_DIR) + "/data/mines")) {
        if (e.path().extension() != ".tape") continue;
        const fs::path fonte = fs::path(e.path()).replace_extension(".mine");
        const Mine m = le_mina(fonte.string());
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string fita, erro;
        ASSERT_TRUE(LEFITA(ss.str(), fita, erro)) << e.path() << ": " << erro;
        SCOPED_TRACE(e.path().filename().string());

        GRAVIDADEMODO(GravidadeModo::Confere);
        ASSERT_TRUE(solver::start_mine(m, erro)) << erro;
        GFITA = fita;
        int64_t quadros = 0;
        while (GBONECO.MORTE == 0 && GJOGO.STATUS == STATUSJOGO && quadros < 60000) {
            QUADRO();
            ++quadros;
        }
        EXPECT_EQ(GJOGO.STATUS, STATUSMINACONCLUIDA);
        EXPECT_EQ(GRAVIDADEDIFERENCAS(), 0);

        GRAVIDADEMODO(GravidadeModo::Ativa);
        ASSERT_TRUE(solver::start_mine(m, erro)) << erro;
        int64_t busca = 0;
        EXPECT_EQ(solver::play_tokens(fita, 60000, busca), solver::Outcome::Completed);
        EXPECT_EQ(busca, quadros);
        ++tapes;
    }
    GRAVIDADEMODO(GravidadeModo::Inteira);
    EXPECT_GT(tapes, 0);
}

// The search itself with both gravity passes compared in every frame it plays,
// from states restored as the search restores them: the test mines and pack
// mines of loads, charges and rockfalls.
TEST(SearchFrame, TheActivePassMatchesTheWholeOneInTheSearch) {
    for (const std::string& mina : {MINAS + "push.mine", MINAS + "charge.mine", MINAS + "pickaxe.mine",
                                   std::string(GRUTALHA_SOURCE_DIR) + "/data/mines/005-loads.mine",
                                   std::string(GRUTALHA_SOURCE_DIR) + "/data/mines/014-chain-reaction.mine",
                                   std::string(GRUTALHA_SOURCE_DIR) + "/data/mines/017-rockfall.mine"}) {
        SCOPED_TRACE(mina);
        solver::Options o;
        o.workers = 1;
        o.seconds = 600;
        o.check_gravity = true;
        const auto r = solver::solve(le_mina(mina), o);
        EXPECT_TRUE(r.solved);
        EXPECT_EQ(r.gravity_differences, 0);
    }
}

// The memory cap: a search that can only grow stops at it with reason=memory,
// and no worker's resident memory passes its share by more than a little (the
// largest process below a child of our own, from the kernel's count).
TEST(Solver, StopsAtItsMemoryCap) {
    PastaTempDir tmp;
    tmp.entra();
    const std::string cmd = std::string("'") + GRUTALHA_MINES + "' solve '" + MINAS +
                            "big-field.mine' --workers 2 --memory 32 --seconds 600 --out t.tape > s.txt 2>&1";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int st = std::system(cmd.c_str());
        rusage u{};
        ::getrusage(RUSAGE_CHILDREN, &u);
        std::ofstream("rss.txt") << u.ru_maxrss << "\n";  // kilobytes
        ::_exit(WIFEXITED(st) ? WEXITSTATUS(st) : 99);
    }
    int st = 0;
    ASSERT_EQ(::waitpid(pid, &st, 0), pid);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1);
    std::ifstream s("s.txt");
    std::stringstream ss;
    ss << s.rdbuf();
    EXPECT_NE(ss.str().find("reason=memory"), std::string::npos) << ss.str();
    EXPECT_NE(ss.str().find("memory cap of 32 MB"), std::string::npos) << ss.str();
    int64_t kb = 0;
    std::ifstream("rss.txt") >> kb;
    EXPECT_GT(kb, 0);
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's own memory is resident too
    EXPECT_LT(kb, (16 + 8) * 1024) << "a worker's share is 16 MB";
#endif
    tmp.sai();
}

// Par: --shortest gives a tape no longer than the first one found, and the
// runner plays it to the end in the frames the summary gives.
TEST_F(DemoMine, ShortestGivesParNoLongerThanTheFirstTape) {
    const Saida s = roda(std::string("'") + GRUTALHA_MINES + "' solve '" + GRUTALHA_SOURCE_DIR +
                         "/data/mines/004-falling-rocks.mine' --workers 2 --seconds 30 --shortest --out t.tape");
    ASSERT_EQ(s.codigo, 0) << s.texto;
    auto numero = [&](const std::string& chave) {
        const auto p = s.texto.find(" " + chave + "=");
        return p == std::string::npos ? -1 : std::stoll(s.texto.substr(p + chave.size() + 2));
    };
    const int64_t par = numero("par"), primeira = numero("first");
    ASSERT_GT(par, 0) << s.texto;
    EXPECT_LE(par, primeira) << s.texto;
    const Saida r = replay(tmp, "--play-mine 4");
    EXPECT_EQ(r.codigo, 0) << r.texto;
    EXPECT_NE(r.texto.find("completed=1 deaths=0"), std::string::npos) << r.texto;
    EXPECT_NE(r.texto.find("frames=" + std::to_string(par)), std::string::npos) << r.texto;
}

// A search from a snapshot taken in play: part of the way through the stones
// (mine 3) by its own tape, the search goes on from there, and its tape
// completes the mine played on from the same snapshot.
TEST(Solver, StartsFromASnapshotTakenInPlay) {
    const Mine m = le_mina(std::string(GRUTALHA_SOURCE_DIR) + "/data/mines/003-stones.mine");
    std::ifstream in(std::string(GRUTALHA_SOURCE_DIR) + "/data/mines/003-stones.tape");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string fita, erro;
    ASSERT_TRUE(LEFITA(ss.str(), fita, erro)) << erro;
    solver::prepare_rules();
    ASSERT_TRUE(solver::start_mine(m, erro)) << erro;
    const int64_t tesouros = GMINA.TESOUROS;
    GFITA = fita;
    for (int f = 0; f < 2000 && GMINA.TESOUROS == tesouros; ++f) QUADRO();  // the first treasure taken
    ASSERT_EQ(GJOGO.STATUS, STATUSJOGO);
    ASSERT_LT(GMINA.TESOUROS, tesouros);
    ESTADOJOGO foto;
    foto.guarda();

    solver::Options o;
    o.workers = 1;
    o.seconds = 600;
    o.start = &foto;
    const auto r = solver::solve(m, o);
    ASSERT_TRUE(r.solved) << r.reason;
    const auto v = solver::replay(m, r.tape, &foto);
    EXPECT_TRUE(v.completed);
    EXPECT_EQ(v.deaths, 0);
    EXPECT_EQ(v.frames, r.frames);
    // From the start of the mine the same tape does not complete it: it
    // begins where the snapshot stands.
    EXPECT_FALSE(solver::replay(m, r.tape).completed);
}
