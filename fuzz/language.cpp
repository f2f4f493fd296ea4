// A language pack lang/<name>.lng: the field reading into the text table.
#include "fuzz.h"
#include "settings/language.h"

FUZZ_ENTRY {
    LELINGUA(TEXTO(data, size));
    return 0;
}
