#include "fronts/folders.h"

#include <cstdio>
#include <filesystem>

#include "core/images.h"
#include "core/userdirs.h"
#include "platform/arquivo.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

namespace {

// The file that tells a data folder: the first of the pictures.
const char* const MARCA = "res/sprites.bmp";

// The places are listed as the --data value, the environment variable, the program's own folder
// and GRUTALHA_DATADIR.
std::vector<pastas::Candidata> busca(const std::string& dados) {
    return pastas::candidatas({dados, pastas::ambiente("GRUTALHA_DATA_DIR"), pastas::pasta_do_executavel(),
                               GRUTALHA_DATADIR});
}

// Without xdg and without a user folder, j comes back empty with true: that is no error but the
// sign for keeping the player's files in the data folder. GRUTALHA_USER_DIR is read only with xdg.
bool pastasdojogador(const std::string& usuario, bool xdg, pastas::Jogador& j, std::string& erro) {
    const std::string ambiente = xdg ? pastas::ambiente("GRUTALHA_USER_DIR") : "";
    if (!xdg && usuario.empty()) {
        j = {};
        return true;
    }
    return pastas::jogador(usuario, ambiente, pastas::ambiente("XDG_CONFIG_HOME"), pastas::ambiente("XDG_DATA_HOME"),
                           pastas::ambiente("HOME"), j, erro);
}

}  // namespace

bool PREPARAPASTAS(const char* programa, const std::string& dados, const std::string& usuario, bool xdg,
                   TPASTAS& saida) {
    const auto candidatas = busca(dados);
    // The player's folders first: a relative one is taken from the folder the
    // game was started in, before the data folder becomes the working folder.
    pastas::Jogador j;
    std::string erro;
    const bool achou_jogador = pastasdojogador(usuario, xdg, j, erro);
    saida.dados = pastas::escolhe(candidatas, MARCA);
    if (saida.dados.empty()) {
        std::fprintf(stderr, "%s: cannot find the game's pictures (%s); searched %s\n", programa, MARCA,
                     pastas::descreve(candidatas).c_str());
        return false;
    }
    std::error_code ec;
    fs::current_path(saida.dados, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot enter the data folder %s: %s\n", programa, saida.dados.c_str(),
                     ec.message().c_str());
        return false;
    }
    if (const std::string erro = VERIFICAIMAGENS(); !erro.empty()) {
        std::fprintf(stderr, "%s: %s in %s; searched %s\n", programa, erro.c_str(), saida.dados.c_str(),
                     pastas::descreve(candidatas).c_str());
        return false;
    }

    if (!achou_jogador) {
        std::fprintf(stderr, "%s: %s\n", programa, erro.c_str());
        return false;
    }
    if (!j.config.empty()) {
        for (const std::string& p : {j.config, j.dados}) {
            fs::create_directories(p, ec);
            std::error_code e2;
            if (!fs::is_directory(p, e2)) {
                std::fprintf(stderr, "%s: cannot create the folder %s: %s\n", programa, p.c_str(),
                             (ec ? ec : e2 ? e2 : std::make_error_code(std::errc::not_a_directory)).message().c_str());
                return false;
            }
        }
        // One game per player folder, before anything in it is touched: a second
        // one would read the files the first is about to write over. Both the
        // settings and the saves: two players may share one and not the other.
        std::string motivo, ocupada;
        const int trava = pastas::trava_pastas({j.dados, j.config}, saida.travas, ocupada, motivo);
        if (trava == -2) {
            std::fprintf(stderr, "%s: Grutalha is already running with the player folder %s\n", programa,
                         ocupada.c_str());
            saida.ocupada = true;
            saida.jogador = ocupada;
            return false;
        }
        // A lock that cannot be taken is no lock: the folder is not run on.
        if (trava < 0) {
            std::fprintf(stderr, "%s: cannot lock the player folder %s: %s\n", programa, ocupada.c_str(),
                         motivo.c_str());
            saida.sem_trava = motivo;
            saida.jogador = ocupada;
            return false;
        }
        // What a save killed half way left behind.
        for (const std::string& p : {j.config, j.dados, j.dados + "/minas", j.dados + "/screenshots"})
            LIMPATEMPORARIOS(p);
        // A player of an earlier build kept these in the data folder; the sample
        // custom mines come the same way on a first start.
        const struct {
            const std::string& para;
            const char* nome;
        } levar[] = {{j.config, "config.grt"}, {j.dados, "top10.grt"}, {j.dados, "minas"}};
        for (const auto& l : levar) {
            if (fs::absolute(l.para, ec) == fs::path(saida.dados)) continue;
            if (pastas::copia_se_falta(saida.dados, l.para, l.nome, &motivo))
                std::fprintf(stderr, "%s: copied %s from %s to %s\n", programa, l.nome, saida.dados.c_str(),
                             l.para.c_str());
            else if (!motivo.empty()) {
                const std::string destino = (fs::path(l.para) / l.nome).string();
                std::fprintf(stderr, "%s: cannot copy %s from %s to %s: %s\n", programa, l.nome, saida.dados.c_str(),
                             l.para.c_str(), motivo.c_str());
                ANOTAFALHA(l.nome == std::string("minas") ? "copy" : "save", destino, motivo);
            }
        }
        fs::create_directories(fs::path(j.dados) / "minas", ec);
        saida.config = fs::absolute(j.config, ec).string();
        saida.jogador = fs::absolute(j.dados, ec).string();
    }
    GPASTACONFIG = saida.config;
    GPASTAJOGADOR = saida.jogador;
    return true;
}

// Creates and copies nothing, and puts a failure into the text instead of returning it.
std::string DESCREVEPASTAS(const std::string& dados, const std::string& usuario, bool xdg) {
    const auto candidatas = busca(dados);
    const std::string achada = pastas::escolhe(candidatas, MARCA);
    std::string s = "Folders in use:\n  data      " + (achada.empty() ? "none found; searched " + pastas::descreve(candidatas) : achada) + "\n";
    pastas::Jogador j;
    std::string erro;
    if (!pastasdojogador(usuario, xdg, j, erro)) return s + "  player    " + erro + "\n";
    if (j.config.empty()) return s + "  player    the data folder\n";
    return s + "  settings  " + j.config + "\n  saves     " + j.dados + " (scores, custom mines)\n";
}
