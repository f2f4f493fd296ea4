/*
 * Keeps back the release of a key not yet read while down: sobe only marks it, le notes the
 * reading, and dormiu then lets the key go.
 */
#include "platform/key_fold.h"

namespace teclas {

void Dobra::desce(int k) {
    if (k < 0 || k >= 128) return;
    held_[k] = true;
    // A new press also cancels a release still kept back.
    visto_[k] = sobe_depois_[k] = false;
}

void Dobra::sobe(int k) {
    if (k < 0 || k >= 128 || !held_[k]) return;
    if (visto_[k])
        held_[k] = false;
    else
        sobe_depois_[k] = true;
}

bool Dobra::le(int k) {
    if (k < 0 || k >= 128) return false;
    if (held_[k]) visto_[k] = true;
    return held_[k];
}

void Dobra::dormiu() {
    for (int k = 0; k < 128; ++k)
        if (sobe_depois_[k] && visto_[k]) held_[k] = sobe_depois_[k] = false;
}

void Dobra::solta_todas() {
    for (int k = 0; k < 128; ++k) held_[k] = visto_[k] = sobe_depois_[k] = false;
}

}  // namespace teclas
