// Times WidgetCritereEnum::setCritere() on enumerations of 500, 5 000 and
// 50 000 values, half of them activated, against a bare QListWidget filled
// with as many checkable lines, each made whole before it is added: what the
// editor costs beyond its list. Growth from one size to the next tells a
// linear editor from one that walks the activated values for each line, or
// that changes lines already in the list (the view then looks for each).
//
// Usage: bench_editeurenum   (offscreen: QT_QPA_PLATFORM=offscreen)

#include "banc.h"

#include <searchcore/critereenum.h>
#include <searchcore/fielddescriptor.h>
#include <vudidurodozur/widgetcritereenum.h>

#include <QtCore/QUuid>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <iterator>
#include <memory>
#include <vector>

using namespace banc;

namespace {

QStringList valeurs(int n)
{
    QStringList liste;
    liste.reserve(n);
    for (int i = 0; i < n; ++i)
        liste.append(QStringLiteral("Formule n°\u00A0%1").arg(i));
    return liste;
}

/// One line per value, checked for the activated ones: the list alone.
Tache listeNue(const QString &nom, const QStringList &toutes, int cochees)
{
    auto liste = std::make_shared<QListWidget>();
    return {nom,
            [liste, toutes] {
                liste->clear();
                for (const QString &valeur : toutes) {
                    auto *item = new QListWidgetItem(valeur);
                    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                    item->setCheckState((liste->count() % 2) ? Qt::Unchecked : Qt::Checked);
                    liste->addItem(item);
                }
            },
            [liste, toutes, cochees] {
                int n = 0;
                for (int i = 0; i < liste->count(); ++i)
                    n += liste->item(i)->checkState() == Qt::Checked;
                if (liste->count() != toutes.size() || n != cochees)
                    qFatal("bare list: %d lines, %d checked", int(liste->count()), n);
            }};
}

Tache chargementEditeur(const QString &nom, const std::shared_ptr<WidgetCritereEnum> &editeur,
                        const std::shared_ptr<CritereEnum> &critere, int cochees)
{
    return {nom, [editeur, critere] { editeur->setCritere(*critere); },
            [editeur, cochees] {
                std::unique_ptr<CritereRecherche> lu(editeur->critere());
                const auto *enumere = dynamic_cast<const CritereEnum *>(lu.get());
                if (!enumere || enumere->activatedValues().size() != cochees)
                    qFatal("editor: not the %d values activated", cochees);
            }};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    annoncer();

    const int tailles[] = {500, 5000, 50000};
    // Declared first, destroyed last: the criteria and editors point at them.
    std::vector<FieldDescriptor> champs;
    champs.reserve(std::size(tailles));
    std::vector<Tache> taches;
    for (int n : tailles) {
        FieldDescriptor champ;
        champ.setUuid(QUuid::createUuid());
        champ.setFieldName(QStringLiteral("FORMULE_%1").arg(n));
        champ.setPresentation(QStringLiteral("Formule"));
        champ.setTypeFiltrage(QStringLiteral("FILTRAGE_ENUM"));
        champ.setValeursEnum(valeurs(n));
        champs.push_back(champ);
        const FieldDescriptor &descripteur = champs.back();

        auto critere = std::make_shared<CritereEnum>(&descripteur);
        QStringList activees;
        for (int i = 0; i < n; i += 2)
            activees.append(descripteur.valeursEnum().at(i));
        critere->setActivatedValues(activees);
        auto editeur = std::make_shared<WidgetCritereEnum>(descripteur, nullptr);

        const QString suffixe = QStringLiteral(" %1").arg(n);
        taches.push_back(listeNue(QStringLiteral("list") + suffixe, descripteur.valeursEnum(),
                                  int(activees.size())));
        taches.push_back(chargementEditeur(QStringLiteral("setCritere") + suffixe, editeur, critere,
                                           int(activees.size())));
    }

    Series serie(taches);
    serie.executer(20000, 5, 41);

    Bilan bilan;
    for (int n : tailles) {
        const QString suffixe = QStringLiteral(" %1").arg(n);
        bilan.rapport(QStringLiteral("setCritere / bare list, %1 values").arg(n), serie,
                      QStringLiteral("setCritere") + suffixe, QStringLiteral("list") + suffixe, 0);
    }
    bilan.croissance(QStringLiteral("growth of setCritere, 500 → 5000 values"), serie,
                     QStringLiteral("setCritere 5000"), QStringLiteral("setCritere 500"), 10, 13);
    bilan.croissance(QStringLiteral("growth of setCritere, 5000 → 50000 values"), serie,
                     QStringLiteral("setCritere 50000"), QStringLiteral("setCritere 5000"), 10, 13);
    bilan.croissance(QStringLiteral("growth of the bare list, 5000 → 50000 values"), serie,
                     QStringLiteral("list 50000"), QStringLiteral("list 5000"), 10, 0);
    bilan.imprimer();
    return 0;
}
