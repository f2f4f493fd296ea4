// The world model: the map layers, the fixed tables of object kinds and their
// behaviour, and the game, mine and miner records. Everything here is global and
// lives for the whole run; every rule of play is written against these names.
#pragma once
#include <cstdint>
#include <string>

// ---------------------------------------------------------------- map layers
// All layers span x = -1..100 and y = -1..60. The ring around columns 0..99 and
// rows 0..59 lets a rule look one cell past any used cell without a bounds test.
constexpr int MAPXMIN = -1, MAPXMAX = 100, MAPYMIN = -1, MAPYMAX = 60;
constexpr int MAPW = MAPXMAX - MAPXMIN + 1;  // 102
constexpr int MAPH = MAPYMAX - MAPYMIN + 1;  // 62

struct TOBJECT {
    uint8_t OBJETO = 0;   // object kind 0..84
    uint8_t CAINDO = 0;   // falling from this cell into the one below
    uint8_t EMBALO = 0;   // arrived here by falling: keeps falling, and kills
    uint8_t EMPURRAO = 0; // 0 none, 1 pushed right, 2 pushed left
    int32_t CONTADOR = 0; // frames of the current fall or push, or since lit
};

extern uint8_t GFUNDO[MAPH][MAPW];
extern uint8_t GFRENTE[MAPH][MAPW];
extern TOBJECT GOBJECTS[MAPH][MAPW];

inline bool NOMAPA(int64_t x, int64_t y) {
    // One unsigned compare per axis: below the minimum wraps to a huge value.
    return static_cast<uint64_t>(x - MAPXMIN) < static_cast<uint64_t>(MAPW) &&
           static_cast<uint64_t>(y - MAPYMIN) < static_cast<uint64_t>(MAPH);
}
// Out-of-range cells map onto a scratch cell so that a stray index never
// touches memory outside the layers: off the map FUNDO reads 1, FRENTE 0 and
// GOBJECT the solid border, and writes are swallowed.
uint8_t& FUNDOFORA();
uint8_t& FRENTEFORA();
TOBJECT& GOBJECTFORA();

inline uint8_t& FUNDO(int64_t x, int64_t y) {
    if (!NOMAPA(x, y)) [[unlikely]] return FUNDOFORA();
    return GFUNDO[y - MAPYMIN][x - MAPXMIN];
}
inline uint8_t& FRENTE(int64_t x, int64_t y) {
    if (!NOMAPA(x, y)) [[unlikely]] return FRENTEFORA();
    return GFRENTE[y - MAPYMIN][x - MAPXMIN];
}
inline TOBJECT& GOBJECT(int64_t x, int64_t y) {
    if (!NOMAPA(x, y)) [[unlikely]] return GOBJECTFORA();
    return GOBJECTS[y - MAPYMIN][x - MAPXMIN];
}
// For loops that have checked once that every cell they reach is on the map.
inline TOBJECT& GOBJECTDENTRO(int64_t x, int64_t y) { return GOBJECTS[y - MAPYMIN][x - MAPXMIN]; }

// ---------------------------------------------------------------- fixed tables
struct TOBJECTDATA {
    int64_t TIPO = 0;    // class 0..13
    int64_t IMAGEM = 0;  // sprite image number
    int64_t VALOR = 0;   // item number 1..6, or treasure value index 7..22
};

struct TCOMPORT {
    uint8_t VAZIO = 0;
    uint8_t SUBIVEL = 0;
    uint8_t SOLIDO = 0;
    uint8_t ACESSO = 0;  // 0 cannot enter, 1 takes or digs, 2 passes through
    uint8_t MATA = 0;
    int64_t PESO = 0;    // 0 light, 1 medium, 2 heavy, 3 cannot be pushed
    uint8_t CAI = 0;
    uint8_t FRAGILIDADE = 0;
    uint8_t SOMIMPACTO = 0;
};

constexpr int NKINDS = 85;
constexpr int NCLASSES = 14;
enum : int64_t {
    LIVRE = 0, CAVAVEL, QUEBRAVEL, INQUEBRAVEL, ESCADA, TESOURO, QUEDAFIXA, QUEDALEVE,
    QUEDAPESADA, QUEDAMEDIA, ITEM, EXPLOSIVO, BLOCO, PERIGO
};
constexpr int KINDBORDA = 31;      // the ring around every played mine
constexpr int KINDBLOCO = 81;      // the block the miner drops
constexpr int MARCAINICIO = 85;    // start marker in mine files, not a kind

extern TOBJECTDATA GOBJECTDATA[NKINDS];
extern TCOMPORT COMPORT[NCLASSES];
extern int64_t PONTOTESOURO[23];   // used 7..22
extern int64_t PARADO[6];
extern int64_t MOVENDO[36];        // used 4..35
extern int64_t USANDO[6];

// For every value of an OBJETO byte (a byte past the last kind reads as kind
// byte % NKINDS): its behaviour, its class, and the flags the rules test most,
// taken from COMPORT and GOBJECTDATA. Filling either table rebuilds them.
enum : uint8_t { F_VAZIO = 1, F_SUBIVEL = 2, F_SOLIDO = 4, F_MATA = 8, F_CAI = 16 };
extern const TCOMPORT* COMPORTOBJETO[256];
extern uint8_t CLASSEOBJETO[256];
extern uint8_t FLAGSOBJETO[256];
void MONTAFLAGSOBJETO();

// The behaviour of the object in a cell.
inline const TCOMPORT& COMPORTCELULA(int64_t x, int64_t y) { return *COMPORTOBJETO[GOBJECT(x, y).OBJETO]; }
inline int64_t CLASSECELULA(int64_t x, int64_t y) { return CLASSEOBJETO[GOBJECT(x, y).OBJETO]; }
inline uint8_t FLAGSCELULA(int64_t x, int64_t y) { return FLAGSOBJETO[GOBJECT(x, y).OBJETO]; }
inline void ESVAZIACELULA(int64_t x, int64_t y) { GOBJECT(x, y) = TOBJECT{}; }

// Fill the fixed tables (start-up). The two halves are separate so start-up can
// move its progress bar between them.
void MONTACOMPORT();
void MONTAOBJECTDATA();
void MONTAANIMACAO();
void MONTAPONTOTESOURO();

// ---------------------------------------------------------------- records
struct TEXPLOSAO {
    int64_t X = 0, Y = 0, FORCA = 0, QUADRO = 0;
};
struct TMESSAGE {
    int64_t DURACAO = 0, PONTOS = 0, X = 0, Y = 0;
};
extern TEXPLOSAO EXPLOSAO[11];
extern TMESSAGE GMESSAGE[10];
extern int64_t PROXMSG;
extern uint8_t TOCA[7][5];  // (1..6, 1..4)

struct TJOGO {
    int64_t STATUS = 0;
    int64_t STATUSINICIO = 0;
    int64_t STATUSANTERIOR = 0;
    int64_t EDMODO = 0;
    int64_t ULTEXPLOSAO = 0;
    int64_t QUADROSCELULA = 0;
    int64_t PIXELSQUADRO = 0;
    int64_t FASE = 0;
    int64_t MSQUADRO = 0;
    int64_t SAIR = 0;
    int64_t CICLO = 0;
    int64_t APARENCIA = 0;
    int64_t QUANTMINAS = 0;
    int64_t VIDASINICIAIS = 0;
    uint8_t VOLUME = 0;
    uint64_t MAIORMINA = 0;  // unsigned 64-bit, as config.grt stores it
};

struct TMINA {
    int64_t NUMERO = 0;
    uint8_t PERSONALIZADA = 0;
    uint8_t LARGURA = 0;
    uint8_t ALTURA = 0;
    int64_t TESOUROS = 0;
    int64_t XINICIAL = 0, YINICIAL = 0;
    uint8_t ESCURA = 0;
    uint32_t TEMPOLIMITE = 0;
    int64_t ALTERADA = 0;
};

struct TBONECO {
    int64_t MINA = 0;
    int64_t VIDAS = 0;
    int32_t PONTOS = 0;
    int64_t MORTE = 0;
    int64_t DIRECAO = 0;
    int64_t MOVIMENTO = 0;
    int64_t EMPURRANDO = 0;
    int64_t PASSO = 0;
    int64_t IMAGEM = 0;
    int64_t XPIXEL = 0, YPIXEL = 0;
    int64_t X = 0, Y = 0;
    int64_t AR = 0;
    int64_t MERGULHO = 0;
    int64_t BLOCOS = 0;
    int64_t OXIGENIO = 0;
    int64_t PICARETAS = 0;
    int64_t BROCAS = 0;
    int64_t DINAMITES = 0;
    int64_t DINAMITESFORTES = 0;
    int64_t PICARETANDO = 0;
    int64_t BROCANDO = 0;
    int64_t LADOFERRAMENTA = 0;
    int64_t BROCAVIROU = 0;
    int32_t TEMPO = 0;
    std::string NOME;
    // Default construction zeroes every number; copying copies every field,
    // the name by value.
};

extern TJOGO GJOGO;
extern TMINA GMINA;
extern TBONECO GBONECO;

// ---------------------------------------------------------------- play state
extern int64_t INICIADO;
extern double GTIMESTART;
extern int64_t GBONUS;
extern int64_t MAPX, MAPY;
extern int64_t OPCAO1;
extern int64_t XM;
extern int64_t GRED, GGREEN, GBLUE, GGRAD;

// Demo script and its playback state.
extern std::string TECLASDEMO;
extern int64_t POSITDEMO, DEMOW1, DEMOW2, MENSDEMO, TEMPMENS, DEMOCICLO;
extern double GDEMOTIMER;

// Status values.
enum : int64_t {
    STATUSMENU = 0, STATUSESCOLHA, STATUSJOGO, STATUSDEMO, STATUSTESTE, STATUSPAUSA,
    STATUSFIMJOGO, STATUSMAPA, STATUSAJUDA, STATUSMINACONCLUIDA, STATUSVITORIA, STATUSTOP10,
    STATUSIDIOMA, STATUSEDITOR,
    STATUSDIARIO = 14  // the mines journal (F3 in the main menu)
};
