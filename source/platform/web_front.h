// What the browser's main asks of the browser's front beyond the platform contract.
#pragma once
#include <cstdint>
#include <functional>

namespace webfront {

// Called after every page flip with the number of flips done.
void on_flip(std::function<void(int64_t)> hook);

// Called by the front after each of its waits (every wait of the game's loops
// ends there): saves reach IndexedDB first, and a stopped tab stays stopped.
void antes_de_seguir();

}  // namespace webfront
