// The scores file top10.grt: the reading, and that the table read is written so
// that it reads back exactly.
#include "fuzz.h"
#include "scores/top10.h"

FUZZ_ENTRY {
    LETOPDEZBYTES(TEXTO(data, size));
    TBESTSCORE lida[10];
    for (int i = 0; i < 10; ++i) lida[i] = GBESTSCORE[i];
    LETOPDEZBYTES(TEXTOTOPDEZ());
    for (int i = 0; i < 10; ++i)
        EXIGE(GBESTSCORE[i].NOME == lida[i].NOME && GBESTSCORE[i].PONTOS == lida[i].PONTOS,
              "the table read is written so that it reads back exactly");
    return 0;
}
