// The synthesiser at rest, with FluidSynth itself and a Debian soundfont: it
// stops rendering once a note and its reverb have died away, and the next note
// starts in the same callback as it would have, as loud, with no jump between
// two samples larger than the synthesiser that never rested makes. Without the
// reverb and the chorus (whose sweeps run on with the clock) the samples are the
// same within -80 dB.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/quiet_synth.h"

namespace {

constexpr int BLOCO = 1024;     // frames a callback, as the game's audio device
constexpr float NIVEL = 5.8f;   // the game's gain at the default volume

struct Sinte {
    fluid_settings_t* cfg = new_fluid_settings();
    fluid_synth_t* s = nullptr;
    Sinte(const char* sf, bool efeitos) {
        fluid_settings_setnum(cfg, "synth.sample-rate", 44100.0);
        fluid_settings_setint(cfg, "synth.chorus.active", efeitos ? 1 : 0);
        fluid_settings_setint(cfg, "synth.reverb.active", efeitos ? 1 : 0);
        s = new_fluid_synth(cfg);
        fluid_synth_sfload(s, sf, 1);
    }
    ~Sinte() {
        delete_fluid_synth(s);
        delete_fluid_settings(cfg);
    }
    // One callback; `repouso` null renders always.
    std::vector<float> bloco(som::Repouso* repouso, bool& dormiu) {
        std::vector<float> out(2 * BLOCO, 0.0f);
        dormiu = repouso && repouso->dorme(fluid_synth_get_active_voice_count(s));
        if (dormiu) return out;
        fluid_synth_write_float(s, BLOCO, out.data(), 0, 2, out.data(), 1, 2);
        for (float& x : out) x *= NIVEL;
        if (repouso) repouso->rendeu(out.data(), 2 * BLOCO, fluid_synth_get_active_voice_count(s));
        return out;
    }
};

float pico(const std::vector<float>& v) {
    float p = 0;
    for (float x : v) p = std::max(p, std::fabs(x));
    return p;
}

// The largest step between two samples of one channel.
float salto(const std::vector<float>& v, float& anterior_e, float& anterior_d) {
    float m = 0;
    for (size_t k = 0; k + 1 < v.size(); k += 2) {
        m = std::max({m, std::fabs(v[k] - anterior_e), std::fabs(v[k + 1] - anterior_d)});
        anterior_e = v[k];
        anterior_d = v[k + 1];
    }
    return m;
}

TEST(Repouso, StopsAfterTheTailAndTheNextNoteSoundsAsItWouldHave) {
    const char* sf = nullptr;
    for (const char* c : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
        if (std::filesystem::exists(c)) sf = c;
    if (!sf) GTEST_SKIP() << "no Debian General MIDI soundfont";
    const struct {
        int programa;
        bool efeitos;
    } casos[] = {{0, true}, {48, true}, {115, true}, {0, false}, {48, false}};  // piano, strings, a percussive one
    for (const auto& caso : casos) {
        const int programa = caso.programa;
        SCOPED_TRACE(programa);
        SCOPED_TRACE(caso.efeitos ? "reverb and chorus" : "neither");
        Sinte quieto(sf, caso.efeitos), sempre(sf, caso.efeitos);
        som::Repouso repouso;
        for (Sinte* x : {&quieto, &sempre}) {
            fluid_synth_program_change(x->s, 0, programa);
            fluid_synth_noteon(x->s, 0, 60, 110);
        }
        bool dormiu = false;
        int b = 0, primeiro_sono = -1;
        // The note for half a second, then up to 30 s for it and its tails to die away.
        for (; b < 1300 && primeiro_sono < 0; ++b) {
            if (b == 21)
                for (Sinte* x : {&quieto, &sempre}) fluid_synth_noteoff(x->s, 0, 60);
            quieto.bloco(&repouso, dormiu);
            EXPECT_FALSE(dormiu) << b;
            sempre.bloco(nullptr, dormiu);
            if (repouso.dorme(fluid_synth_get_active_voice_count(quieto.s))) primeiro_sono = b;
        }
        ASSERT_GE(primeiro_sono, 21) << "the synthesiser never came to rest";
        // At rest for a few seconds, while the other goes on rendering.
        for (int i = 0; i < 100; ++i) {
            const auto a = quieto.bloco(&repouso, dormiu);
            EXPECT_TRUE(dormiu);
            EXPECT_LT(pico(sempre.bloco(nullptr, dormiu)), som::Repouso::SILENCIO);
        }
        // The next note, in the same callback for both.
        for (Sinte* x : {&quieto, &sempre}) fluid_synth_noteon(x->s, 0, 64, 100);
        float diferenca = 0, som_a = 0, som_b = 0, salto_a = 0, salto_b = 0;
        float ea = 0, da = 0, eb = 0, db = 0;  // the samples before: silence
        for (int i = 0; i < 40; ++i) {
            const auto a = quieto.bloco(&repouso, dormiu);
            EXPECT_FALSE(dormiu);
            const auto c = sempre.bloco(nullptr, dormiu);
            if (i == 0) {
                som_a = pico(a);
                som_b = pico(c);
            }
            salto_a = std::max(salto_a, salto(a, ea, da));
            salto_b = std::max(salto_b, salto(c, eb, db));
            for (size_t k = 0; k < a.size(); ++k) diferenca = std::max(diferenca, std::fabs(a[k] - c[k]));
        }
        EXPECT_GT(som_b, 0.01f);
        EXPECT_NEAR(som_a, som_b, 0.1f * som_b);
        EXPECT_LE(salto_a, 1.1f * salto_b + 1e-4f);
        if (!caso.efeitos) {
            EXPECT_LT(diferenca, 1e-4f);
        }
    }
}

}  // namespace
