/*
 * Holds the map layers, the rule tables and the game records, and fills the tables from constants.
 * An object byte leads to a kind in GOBJECTDATA, and the kind's TIPO to a row of COMPORT;
 * MONTAFLAGSOBJETO works both steps out once for all 256 byte values, so a rule needs one lookup.
 * MONTACOMPORT and MONTAOBJECTDATA both end in that rebuild, so they can run in either order, but
 * the lookups are complete only after both have run.
 */
#include "core/world.h"

uint8_t GFUNDO[MAPH][MAPW];
uint8_t GFRENTE[MAPH][MAPW];
TOBJECT GOBJECTS[MAPH][MAPW];

namespace {
uint8_t SCRATCHBYTE;
TOBJECT SCRATCHCELL;
}  // namespace

// Storing the value on every call undoes an earlier stray write. Background and foreground share
// this byte, so a reference kept from one changes when the other is asked for.
uint8_t& FUNDOFORA() { return SCRATCHBYTE = 1; }
uint8_t& FRENTEFORA() { return SCRATCHBYTE = 0; }
TOBJECT& GOBJECTFORA() {
    // Off the map reads as the solid border and swallows writes.
    SCRATCHCELL = TOBJECT{};
    SCRATCHCELL.OBJETO = KINDBORDA;
    return SCRATCHCELL;
}

TOBJECTDATA GOBJECTDATA[NKINDS];
TCOMPORT COMPORT[NCLASSES];
const TCOMPORT* COMPORTOBJETO[256];
uint8_t CLASSEOBJETO[256];
uint8_t FLAGSOBJETO[256];
int64_t PONTOTESOURO[23];
int64_t PARADO[6];
int64_t MOVENDO[36];
int64_t USANDO[6];

namespace {
// Before any table is filled every byte reads as class 0 with COMPORT's zeroes.
[[maybe_unused]] const bool FLAGSINICIAIS = (MONTAFLAGSOBJETO(), true);
}  // namespace

TEXPLOSAO EXPLOSAO[11];
TMESSAGE GMESSAGE[10];
int64_t PROXMSG = 0;
uint8_t TOCA[7][5];

TJOGO GJOGO;
TMINA GMINA;
TBONECO GBONECO;

int64_t INICIADO = 0;
double GTIMESTART = 0;
int64_t GBONUS = 0;
int64_t MAPX = 0, MAPY = 0;
int64_t OPCAO1 = 0;
int64_t XM = 0;
int64_t GRED = 0, GGREEN = 0, GBLUE = 0, GGRAD = 0;

std::string TECLASDEMO;
int64_t POSITDEMO = 0, DEMOW1 = 0, DEMOW2 = 0, MENSDEMO = 0, TEMPMENS = 0, DEMOCICLO = 0;
double GDEMOTIMER = 0;

void MONTACOMPORT() {
    //                 VAZIO SUBIVEL SOLIDO ACESSO MATA PESO CAI FRAGILIDADE SOMIMPACTO
    static const TCOMPORT tabela[NCLASSES] = {
        {1, 0, 0, 2, 0, 3, 0, 0, 1},  // LIVRE
        {0, 0, 1, 1, 0, 3, 0, 1, 1},  // CAVAVEL
        {0, 0, 1, 0, 0, 3, 0, 2, 1},  // QUEBRAVEL
        {0, 0, 1, 0, 0, 3, 0, 0, 2},  // INQUEBRAVEL
        {0, 1, 1, 2, 0, 3, 0, 1, 1},  // ESCADA
        {0, 0, 1, 1, 0, 3, 1, 1, 2},  // TESOURO
        {0, 0, 1, 0, 0, 3, 1, 2, 2},  // QUEDAFIXA
        {0, 0, 1, 0, 0, 0, 1, 1, 3},  // QUEDALEVE
        {0, 0, 1, 0, 0, 2, 1, 2, 4},  // QUEDAPESADA
        {0, 0, 1, 0, 0, 1, 1, 2, 1},  // QUEDAMEDIA
        {0, 0, 1, 1, 0, 3, 1, 1, 3},  // ITEM
        {0, 0, 1, 2, 0, 3, 1, 0, 3},  // EXPLOSIVO
        {0, 0, 1, 2, 0, 3, 1, 1, 2},  // BLOCO
        {0, 0, 1, 2, 1, 3, 0, 1, 2},  // PERIGO
    };
    for (int i = 0; i < NCLASSES; ++i) COMPORT[i] = tabela[i];
    MONTAFLAGSOBJETO();
}

void MONTAFLAGSOBJETO() {
    for (int b = 0; b < 256; ++b) {
        // The remainder keeps every byte inside the table: 85 reads as kind 0 and 200 as kind 30.
        // TIPO must stay within 0..13, since it indexes COMPORT unchecked.
        const int64_t tipo = GOBJECTDATA[b % NKINDS].TIPO;
        const TCOMPORT& c = COMPORT[tipo];
        COMPORTOBJETO[b] = &c;
        CLASSEOBJETO[b] = static_cast<uint8_t>(tipo);
        // The flags are copies, while COMPORTOBJETO points into COMPORT; a later change to a row
        // shows through the pointer but not here until the next rebuild.
        FLAGSOBJETO[b] = static_cast<uint8_t>((c.VAZIO == 1 ? F_VAZIO : 0) | (c.SUBIVEL == 1 ? F_SUBIVEL : 0) |
                                              (c.SOLIDO == 1 ? F_SOLIDO : 0) | (c.MATA == 1 ? F_MATA : 0) |
                                              (c.CAI == 1 ? F_CAI : 0));
    }
}

void MONTAOBJECTDATA() {
    struct Faixa {
        int de, ate;
        int64_t tipo;
    };
    static const Faixa faixas[] = {
        {1, 14, CAVAVEL},     {15, 25, QUEBRAVEL},  {26, 37, INQUEBRAVEL}, {38, 39, ESCADA},
        {40, 55, TESOURO},    {56, 63, QUEDAFIXA},  {64, 66, QUEDALEVE},   {67, 68, QUEDAPESADA},
        {69, 70, QUEDAMEDIA}, {71, 76, ITEM},       {77, 80, EXPLOSIVO},   {81, 81, BLOCO},
        {82, 84, PERIGO},
    };
    GOBJECTDATA[0] = TOBJECTDATA{};
    for (const Faixa& f : faixas) {
        for (int k = f.de; k <= f.ate; ++k) {
            TOBJECTDATA& d = GOBJECTDATA[k];
            d.TIPO = f.tipo;
            // Kind 1 gets image 36 and kind 80 image 115. The run ends there: 81 would get 116, a
            // picture of the standing miner, so 81..84 are overwritten after the loop.
            d.IMAGEM = k + 35;
            d.VALOR = 0;
            if (f.tipo == TESOURO) d.VALOR = k - 33;
            if (f.tipo == ITEM) d.VALOR = k - 70;
        }
    }
    GOBJECTDATA[81].IMAGEM = 236;
    for (int k = 82; k <= 84; ++k) GOBJECTDATA[k].IMAGEM = k + 151;
    MONTAFLAGSOBJETO();
}

void MONTAANIMACAO() {
    static const int64_t parado[6] = {116, 119, 122, 117, 117, 116};
    static const int64_t movendo[32] = {
        119, 118, 120, 118,  // right
        122, 121, 123, 121,  // left
        124, 117, 125, 117,  // up
        124, 117, 125, 117,  // down a ladder
        126, 126, 126, 126,  // down
        128, 127, 129, 127,  // pushing right
        131, 130, 132, 130,  // pushing left
        116, 119, 117, 122,  // never selected: he only pushes sideways
    };
    static const int64_t usando[6] = {133, 134, 135, 136, 137, 138};
    for (int i = 0; i < 6; ++i) PARADO[i] = parado[i];
    // Movement codes start at 1 and each has four pictures, so places 0..3 stand for no movement
    // and stay zero.
    for (int i = 0; i < 4; ++i) MOVENDO[i] = 0;
    for (int i = 0; i < 32; ++i) MOVENDO[4 + i] = movendo[i];
    for (int i = 0; i < 6; ++i) USANDO[i] = usando[i];
}

void MONTAPONTOTESOURO() {
    static const int64_t valores[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 17, 20, 25, 30};
    for (int i = 0; i < 7; ++i) PONTOTESOURO[i] = 0;
    // The first treasure, kind 40, has VALOR 7 and finds 1 here; the last, kind 55, has 22 and
    // finds 30.
    for (int i = 0; i < 16; ++i) PONTOTESOURO[7 + i] = valores[i];
}
