// The built-in mine pack minas.bin.
#pragma once
#include <cstdint>

void LIMPAMINA();
void LOADMINE(int64_t numero, int64_t somentecontagem);
bool VALIDMINESIZE();
