// The synthesiser at rest: while no voice sounds and what it last gave (the
// reverb's and chorus's tails among it) is below anything a speaker can play,
// the audio callback gives silence without running the synthesiser. The next
// note starts a voice, and the synthesiser runs again from that callback on, so
// no note is lost or late; it stopped only once its output was already silent,
// so nothing clicks.
#pragma once
#include <cmath>

namespace som {

class Repouso {
public:
    // Under this a sample is silence (-100 dBFS; 16-bit sound's smallest step is -96).
    static constexpr float SILENCIO = 1e-5f;

    // Before a callback: true when it can give silence without rendering.
    bool dorme(int vozes_ativas) const { return quieto_ && vozes_ativas == 0; }
    // After a rendered callback: its samples (after the volume) and the voices
    // still sounding.
    void rendeu(const float* amostras, int n, int vozes_ativas) {
        float pico = 0;
        for (int i = 0; i < n; ++i) pico = std::fmax(pico, std::fabs(amostras[i]));
        quieto_ = vozes_ativas == 0 && pico < SILENCIO;
    }

private:
    bool quieto_ = false;
};

}  // namespace som
