// The real fronts' beat: frames evenly apart at the game's pace, and no page
// shown that the next replaces within a few milliseconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/frame_pace.h"

namespace {

constexpr double BATIDA = 16500;  // half of the 33 ms frame target, in microseconds

struct Corrida {
    int quadros = 0;
    std::vector<double> mostrados;  // times of the pages shown
    double menor_intervalo() const {
        double m = 1e300;
        for (size_t i = 1; i < mostrados.size(); ++i) m = std::min(m, mostrados[i] - mostrados[i - 1]);
        return m;
    }
    double maior_intervalo() const {
        double m = 0;
        for (size_t i = 1; i < mostrados.size(); ++i) m = std::max(m, mostrados[i] - mostrados[i - 1]);
        return m;
    }
};

// `duracao` µs of frames as a front runs them: each frame takes obra(k), the
// pause is slept to the nearest millisecond and oversleeps by 0.1 ms.
Corrida corre(double duracao, const std::function<double(int)>& obra, bool depressa = false) {
    ritmo::Compasso c;
    Corrida r;
    double t = 0;
    c.acordou(t);
    while (t < duracao) {
        t += obra(r.quadros);
        ++r.quadros;
        if (c.mostra(t)) {
            c.mostrou(t);
            r.mostrados.push_back(t);
        }
        const double e = c.espera(t, BATIDA, depressa);
        const double ms = std::round(e / 1000.0);
        if (ms > 0) t += 1000 * ms + 100;
        c.acordou(t);
    }
    return r;
}

TEST(Compasso, KeepsThePaceEvenlyAndShowsNoPageThatIsReplacedAtOnce) {
    constexpr double DEZ_S = 10e6;
    const double esperados = DEZ_S / BATIDA;  // the game's 2 frames in every 33 ms
    const struct {
        const char* caso;
        std::function<double(int)> obra;
        double quadros_min, quadros_max;  // frames run in the ten seconds
        double menor, maior;              // intervals between the pages shown, ms
        bool todas;                       // every frame's page shown
    } casos[] = {
        {"light frames", [](int) { return 300.0; }, esperados - 2, esperados + 2, 15.4, 17.6, true},
        {"heavier frames", [](int) { return 9000.0; }, esperados - 2, esperados + 2, 15.4, 17.6, true},
        {"one slow frame is caught up",
         [](int k) { return k == 200 ? 40000.0 : 300.0; }, esperados - 2, esperados + 2, 15.4, 70, false},
        {"every frame slower than the beat", [](int) { return 20000.0; }, DEZ_S / 20000 - 2, DEZ_S / 20000 + 2,
         19.9, 20.1, true},
        {"a stall of two seconds drops the debt", [](int k) { return k == 200 ? 2e6 : 300.0; },
         (DEZ_S - 2e6) / BATIDA - 1, (DEZ_S - 2e6) / BATIDA + 4, 15.4, 2020, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Corrida r = corre(DEZ_S, c.obra);
        EXPECT_GE(r.quadros, c.quadros_min);
        EXPECT_LE(r.quadros, c.quadros_max);
        EXPECT_GE(r.menor_intervalo() / 1000, c.menor);
        EXPECT_LE(r.maior_intervalo() / 1000, c.maior);
        if (c.todas) {
            EXPECT_EQ(r.mostrados.size(), static_cast<size_t>(r.quadros));
        }
    }
}

TEST(Compasso, FastForwardRunsFramesAtOnceAndShowsOnePageABeat) {
    const Corrida r = corre(2e6, [](int) { return 300.0; }, true);
    EXPECT_GT(r.quadros, 1000);  // 1.3 ms a frame
    EXPECT_GE(r.menor_intervalo(), BATIDA - 1000);
    EXPECT_LE(r.maior_intervalo(), BATIDA + 2000);
}

}  // namespace
