/*
 * Keeps the field manager that every storage strategy reads searches against; the reference is
 * bound once at construction, and a copy refers to the same manager.
 */
#include <vudidurodozur/istrategieenregistrement.h>

IStrategieEnregistrement::IStrategieEnregistrement(GestionnaireChampsRecherches &gestionnaire)
    : mGestionnaire(gestionnaire)
{
}

IStrategieEnregistrement::IStrategieEnregistrement(const IStrategieEnregistrement &other) = default;

IStrategieEnregistrement::~IStrategieEnregistrement() = default;

GestionnaireChampsRecherches &IStrategieEnregistrement::gestionnaire() const
{
    return mGestionnaire;
}
