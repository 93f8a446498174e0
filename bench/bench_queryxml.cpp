// Times QueryStreamReader::readQuery() on a large search against a bare
// QXmlStreamReader pass over the same bytes, and prints both with their
// ratio: what the reader costs beyond parsing the XML.

#include <criterebooleen.h>
#include <criterechaine.h>
#include <criteredate.h>
#include <critereentier.h>
#include <critereenum.h>
#include <critereenumdow.h>
#include <critereenummonth.h>
#include <critereoperateur.h>
#include <criteretime.h>
#include <gestionnairechampsrecherches.h>
#include <querysearch.h>
#include <querystreamreader.h>
#include <querytoxml.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTime>
#include <QtCore/QUuid>
#include <QtCore/QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int NombreChamps = 200;
constexpr int NombreCriteres = 500;
constexpr int NombreGroupes = 40;
constexpr int Repetitions = 25;

const char *const Types[] = {"FILTRAGE_BOOLEEN",   "FILTRAGE_CHAINE",     "FILTRAGE_ENUM",
                             "FILTRAGE_ENUM(DOW)", "FILTRAGE_ENUM(Month)", "FILTRAGE_ENTIER",
                             "FILTRAGE_DATE",      "FILTRAGE_TIME"};
constexpr int NombreTypes = int(sizeof(Types) / sizeof(Types[0]));

void remplir(GestionnaireChampsRecherches &g)
{
    for (int i = 0; i < NombreChamps; ++i) {
        FieldDescriptor champ;
        champ.setUuid(QUuid::fromString(
            QStringLiteral("{6a1f0c00-0000-4000-8000-%1}").arg(i, 12, 16, QLatin1Char('0'))));
        champ.setFieldName(QStringLiteral("CHAMP_%1").arg(i, 3, 10, QLatin1Char('0')));
        champ.setPresentation(QStringLiteral("Champ n°\u00A0%1").arg(i));
        champ.setTypeFiltrage(QLatin1String(Types[i % NombreTypes]));
        if (i % NombreTypes == 2)
            champ.setValeursEnum({QStringLiteral("Bronze"), QStringLiteral("Argent"),
                                  QStringLiteral("Or")});
        if (!g.ajouterChamp(champ))
            qFatal("field %d refused", i);
    }
}

// A leaf on @p champ, of the kind its filtering type calls for, with values
// of the shapes a user makes.
CritereRecherche *feuille(const FieldDescriptor *champ, int n)
{
    CritereRecherche *critere = champ->critereRecherche();
    if (auto *b = dynamic_cast<CritereBooleen *>(critere)) {
        b->setState(n % 2);
    } else if (auto *c = dynamic_cast<CritereChaine *>(critere)) {
        c->setCheckRule(1 + n % 5);
        c->setExpression(QStringLiteral("Dupont-%1 « école »").arg(n));
    } else if (auto *d = dynamic_cast<CritereEnumDOW *>(critere)) {
        d->setActivatedValues({QStringLiteral("Samedi"), QStringLiteral("Dimanche")});
    } else if (auto *m = dynamic_cast<CritereEnumMonth *>(critere)) {
        m->setActivatedValues({QStringLiteral("Juillet"), QStringLiteral("Août")});
    } else if (auto *e = dynamic_cast<CritereEnum *>(critere)) {
        e->setActivatedValues({QStringLiteral("Argent"), QStringLiteral("Or")});
    } else if (auto *i = dynamic_cast<CritereEntier *>(critere)) {
        if (n % 2) {
            i->setOperateurG(CritereRange::SuperieurOuEgal, QVariant(n));
            i->setOperateurD(CritereRange::Inferieur, QVariant(n * 10));
        } else {
            i->setValues({1, 2, 3, n});
        }
    } else if (auto *t = dynamic_cast<CritereTime *>(critere)) {
        t->setOperateurG(CritereRange::SuperieurOuEgal, QVariant(QTime(8, n % 60, 0, 250)),
                         CritereDateTime::Heure);
        t->setOperateurD(CritereRange::InferieurOuEgal, QVariant(QTime(18, 30)),
                         CritereDateTime::Heure);
    } else if (auto *dt = dynamic_cast<CritereDate *>(critere)) {
        if (n % 2)
            dt->setOperateurG(CritereRange::Superieur, QVariant(QDate(2011, 1, 1).addDays(n)),
                              CritereDateTime::Date);
        else
            dt->setOperateurD(CritereRange::Egal, QVariant(-n % 12), CritereDateTime::Mois);
    }
    critere->setInversion(n % 7 == 0);
    return critere;
}

QuerySearch *grandeRecherche(const GestionnaireChampsRecherches &g)
{
    QuerySearch *recherche = g.instancierQuery(QStringLiteral("Tous les champs"),
                                               QStringLiteral("Recherche de mesure\nsur deux lignes"),
                                               QStringLiteral("/srv/recherches/mesure.qse"));
    QList<ActivableField> affiches;
    QList<OrderedField> tri;
    std::vector<const FieldDescriptor *> champs;
    for (const FieldDescriptor *champ : g.getLesDescripteursChamps()) {
        champs.push_back(champ);
        affiches.append(ActivableField(champ, champs.size() % 3 != 0));
        tri.append(OrderedField(champ, champs.size() % 2, champs.size() % 5 != 0));
    }
    recherche->setRequestedFields(affiches);
    recherche->setOrderedField(tri);

    // A tree of groups, each below an earlier one, so that depths vary.
    std::vector<CritereOperateur *> groupes;
    for (int i = 0; i < NombreGroupes; ++i) {
        auto *groupe = new CritereOperateur;
        groupe->setOperateur(i % 2 ? CritereOperateur::Ou : CritereOperateur::Et);
        groupe->setInversion(i % 9 == 4);
        if (!groupes.empty())
            groupes[size_t((i - 1) / 3)]->appendCritere(groupe);
        groupes.push_back(groupe);
    }
    for (int n = 0; n < NombreCriteres; ++n)
        groupes[size_t(n % NombreGroupes)]->appendCritere(
            feuille(champs[size_t(n * 7 % NombreChamps)], n));
    recherche->setSearch(groupes.front());
    return recherche;
}

int compterFeuilles(const CritereOperateur *groupe)
{
    int n = 0;
    for (const CritereRecherche *c : groupe->getCriteres()) {
        if (const auto *g = dynamic_cast<const CritereOperateur *>(c))
            n += compterFeuilles(g);
        else
            ++n;
    }
    return n;
}

// The best and the median of @p repetitions runs, in microseconds.
std::pair<double, double> mesurer(const std::function<void()> &travail)
{
    std::vector<double> durees;
    QElapsedTimer chrono;
    for (int i = 0; i < Repetitions; ++i) {
        chrono.start();
        travail();
        durees.push_back(double(chrono.nsecsElapsed()) / 1000.0);
    }
    std::sort(durees.begin(), durees.end());
    return {durees.front(), durees[durees.size() / 2]};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    GestionnaireChampsRecherches g;
    remplir(g);
    std::unique_ptr<QuerySearch> recherche(grandeRecherche(g));

    QBuffer sortie;
    sortie.open(QIODevice::WriteOnly);
    QueryToXml writer(&sortie);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    recherche->accept(writer);
    const QByteArray xml = sortie.data();

    // Both sides read the same bytes from the same kind of device.
    int elements = 0;
    const auto [xmlMeilleur, xmlMedian] = mesurer([&] {
        QBuffer tampon;
        tampon.setData(xml);
        tampon.open(QIODevice::ReadOnly);
        QXmlStreamReader lecteur(&tampon);
        int n = 0;
        while (!lecteur.atEnd()) {
            if (lecteur.readNext() == QXmlStreamReader::StartElement)
                ++n;
        }
        if (lecteur.hasError())
            qFatal("bare parse failed: %s", qPrintable(lecteur.errorString()));
        elements = n;
    });

    int feuilles = 0;
    const auto [lectureMeilleur, lectureMedian] = mesurer([&] {
        QBuffer tampon;
        tampon.setData(xml);
        tampon.open(QIODevice::ReadOnly);
        QueryStreamReader lecteur(&tampon);
        std::unique_ptr<QuerySearch> lue(lecteur.readQuery(g));
        if (!lue)
            qFatal("readQuery failed: %s", qPrintable(lecteur.errorString()));
        feuilles = compterFeuilles(lue->critere());
    });

    std::printf("document: %lld bytes, %d elements, %d fields, %d criteria\n",
                static_cast<long long>(xml.size()), elements, NombreChamps, feuilles);
    std::printf("bare QXmlStreamReader pass: best %8.0f us, median %8.0f us\n", xmlMeilleur,
                xmlMedian);
    std::printf("readQuery:                  best %8.0f us, median %8.0f us\n", lectureMeilleur,
                lectureMedian);
    std::printf("ratio readQuery / bare parse: best %.2f, median %.2f (target: 3 or less)\n",
                lectureMeilleur / xmlMeilleur, lectureMedian / xmlMedian);
    return 0;
}
