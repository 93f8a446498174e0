#include <vudidurodozur/initvudidurodozur.h>

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <searchcore/criteretime.h>

// Q_INIT_RESOURCE must be called outside any namespace, and from inside the
// library: the generated registration function is not exported.
static void initialiserRessources()
{
    Q_INIT_RESOURCE(vudidurodozur);
}

bool InitVudIdurodozur::sInitialized = false;

void InitVudIdurodozur::init()
{
    if (sInitialized)
        return;
    initialiserRessources();
    // The search core needs nothing from these; they are made once, as the
    // host's start-up always did, and kept for the life of the process.
    static const CritereBooleen booleen;
    static const CritereEnumDOW jours;
    static const CritereEnumMonth mois;
    static const CritereChaine chaine;
    static const CritereEntier entier;
    static const CritereTime heure;
    static const CritereDate date;
    sInitialized = true;
}

bool InitVudIdurodozur::estInitialise()
{
    return sInitialized;
}

InitVudIdurodozur &InitVudIdurodozur::operator=(const InitVudIdurodozur &)
{
    return *this;
}
