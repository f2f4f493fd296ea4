// The whole play state in one record: everything the play frame reads or
// changes, so that a frame run from a restored record is the frame run from the
// live state. The logic benchmark starts each batch from one; the solver keeps
// its search states in them.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "play/tape.h"

struct ESTADOJOGO {
    uint8_t fundo[MAPH][MAPW], frente[MAPH][MAPW];
    TOBJECT objetos[MAPH][MAPW];
    TJOGO jogo;
    TMINA mina;
    TBONECO boneco;
    TEXPLOSAO explosao[11];
    TMESSAGE mensagens[10];
    int64_t proxmsg, iniciado, bonus, positdemo, demow1, demow2;
    double timestart;
    std::string fita, tecla, teclaantes;
    bool fitaacabou;

    // Every field beside the game's own, one list for both ways. The solver
    // walks it too, to store its states compactly.
    template <typename Self, typename F>
    static void pares(Self& e, F&& f) {
        f(e.fundo, GFUNDO), f(e.frente, GFRENTE), f(e.objetos, GOBJECTS);
        f(e.jogo, GJOGO), f(e.mina, GMINA), f(e.boneco, GBONECO);
        f(e.explosao, EXPLOSAO), f(e.mensagens, GMESSAGE);
        f(e.proxmsg, PROXMSG), f(e.iniciado, INICIADO), f(e.bonus, GBONUS);
        f(e.positdemo, POSITDEMO), f(e.demow1, DEMOW1), f(e.demow2, DEMOW2);
        f(e.timestart, GTIMESTART);
        f(e.fita, GFITA), f(e.fitaacabou, GFITAACABOU), f(e.tecla, GKEY), f(e.teclaantes, GKEYBEFORE);
    }
    template <typename T>
    static void copia(T& para, const T& de) {
        if constexpr (std::is_array_v<T>) std::memcpy(&para, &de, sizeof para);
        else para = de;
    }
    void guarda() {
        pares(*this, [](auto& meu, const auto& dele) { copia(meu, dele); });
    }
    void volta() const {
        pares(*this, [](const auto& meu, auto& dele) { copia(dele, meu); });
        RANDOMIZE(1);
    }
};
