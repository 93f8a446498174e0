#include <vudidurodozur/interfacedefinitioncritere.h>

#include <vudidurodozur/widgetcriterebooleen.h>
#include <vudidurodozur/widgetcriterechaine.h>
#include <vudidurodozur/widgetcriteredate.h>
#include <vudidurodozur/widgetcritereentier.h>
#include <vudidurodozur/widgetcritereenum.h>
#include <vudidurodozur/widgetcriteretime.h>

const FieldDescriptor InterfaceDefinitionCritere::sNullFieldDescriptor(nullptr);

QMap<QString, InterfaceDefinitionCritere *> &InterfaceDefinitionCritere::sMesModelesWidget()
{
    // Made on first use and never destroyed: the prototypes it points at live
    // until the process ends, and so does the map, which keeps them reachable.
    static auto *modeles = new QMap<QString, InterfaceDefinitionCritere *>;
    return *modeles;
}

InterfaceDefinitionCritere::InterfaceDefinitionCritere(const FieldDescriptor &descripteur,
                                                       QWidget *parent)
    : QWidget(parent)
    , mDescripteur(&descripteur)
{
}

InterfaceDefinitionCritere::InterfaceDefinitionCritere(const QString &cle)
    : QWidget(nullptr)
    , mDescripteur(&sNullFieldDescriptor)
{
    registerMyClass(cle, this);
}

bool InterfaceDefinitionCritere::verifierCritere() const
{
    return false;
}

const FieldDescriptor &InterfaceDefinitionCritere::descripteur() const
{
    return *mDescripteur;
}

InterfaceDefinitionCritere *InterfaceDefinitionCritere::instancier(const FieldDescriptor &descripteur)
{
    const InterfaceDefinitionCritere *prototype = sMesModelesWidget().value(descripteur.typeFiltrage());
    return prototype ? prototype->clone(descripteur) : nullptr;
}

bool InterfaceDefinitionCritere::editeurDisponible(const FieldDescriptor &descripteur)
{
    return sMesModelesWidget().value(descripteur.typeFiltrage()) != nullptr;
}

void InterfaceDefinitionCritere::registerMyClass(const QString &cle,
                                                 InterfaceDefinitionCritere *prototype)
{
    // A replaced prototype is not destroyed: a host may still hold it. Every
    // prototype ever registered is kept in this list, so that it stays
    // reachable, deliberately, until the process ends.
    static auto *tousLesPrototypes = new QList<InterfaceDefinitionCritere *>;
    if (prototype && !tousLesPrototypes->contains(prototype))
        tousLesPrototypes->append(prototype);
    sMesModelesWidget().insert(cle, prototype);
}

void InterfaceDefinitionCritere::registerAlias(const QString &cle, const QString &alias)
{
    auto &modeles = sMesModelesWidget();
    const auto trouve = modeles.constFind(cle);
    if (trouve != modeles.constEnd())
        modeles.insert(alias, trouve.value());
}

void InterfaceDefinitionCritere::registerEnumAlias(const QString &nom)
{
    registerAlias(QStringLiteral("FILTRAGE_ENUM"), QStringLiteral("FILTRAGE_ENUM(%1)").arg(nom));
}

void InterfaceDefinitionCritere::initMesWidgets()
{
    // Each prototype registers itself under its key from its constructor.
    new WidgetCritereBooleen;
    new WidgetCritereEnum;
    registerEnumAlias(QStringLiteral("DOW"));
    registerEnumAlias(QStringLiteral("Month"));
    new WidgetCritereChaine;
    new WidgetCritereEntier;
    new WidgetCritereTime;
    new WidgetCritereDate;
}
