// A host of the core alone: it loads a fields file, builds a search, writes
// it, reads it back and prints its prose.
#include <searchcore/criterechaine.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>
#include <searchcore/querytolanguage.h>
#include <searchcore/querytoxml.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>
#include <QtCore/QTranslator>

#include <memory>

namespace {

// Renders a search as prose by running a QueryToLanguage visitor over it. Both the built search
// and the one read back go through it, so their texts compare like for like.
QString prose(const QuerySearch &recherche)
{
    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    return visiteur.toStr();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream sortie(stdout);
    // The English texts, installed with the package, loaded as Qt's own are.
    QTranslator anglais;
    // argv[2], when given, is the directory of the English translation. It is loaded before the
    // fields, and a failed load exits with 6, so a missing translation is told apart from a bad
    // fields file.
    if (argc > 2) {
        if (!anglais.load(QStringLiteral("searchcore_en"), QString::fromLocal8Bit(argv[2])))
            return 6;
        QCoreApplication::installTranslator(&anglais);
    }
    GestionnaireChampsRecherches champs;
    // argc is checked first so argv[1] is never read when absent; no path and a file that
    // loadFields rejects both exit with 1.
    if (argc < 2 || !champs.loadFields(QString::fromLocal8Bit(argv[1])))
        return 1;
    // Every descriptor is scanned and the last one named NOM is kept; without one the search
    // cannot be built and the run exits with 2.
    const FieldDescriptor *nom = nullptr;
    for (const FieldDescriptor *champ : champs.getLesDescripteursChamps()) {
        if (champ->fieldName() == QLatin1String("NOM"))
            nom = champ;
    }
    if (!nom)
        return 2;

    std::unique_ptr<QuerySearch> recherche(
        champs.instancierQuery(QStringLiteral("Les Dupont"), QString(), QString()));
    auto *critere = new CritereChaine(nom);
    critere->setCheckRule(CritereChaine::CommencePar);
    critere->setExpression(QStringLiteral("Dupont"));
    auto *racine = new CritereOperateur;
    racine->appendCritere(critere);
    recherche->setSearch(racine);

    // The buffer is written, closed, then reopened read-only, so the reader starts at the first
    // byte of the XML just written.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QueryToXml ecrivain(&tampon);
    recherche->accept(ecrivain);
    if (ecrivain.hasError()) {
        sortie << ecrivain.errorString() << Qt::endl;
        return 3;
    }
    tampon.close();

    tampon.open(QIODevice::ReadOnly);
    QueryStreamReader lecteur(&tampon);
    // The reader is given the same field manager the search was built from; a null result prints
    // the reader's message and exits with 4.
    std::unique_ptr<QuerySearch> relue(lecteur.readQuery(champs));
    if (!relue) {
        sortie << lecteur.errorString() << Qt::endl;
        return 4;
    }
    const QString texte = prose(*relue);
    sortie << texte << Qt::endl;
    // Returns 0 only when the read-back prose equals the original's and names the searched string;
    // with a translation directory the text must also hold the English "starts with", which shows
    // the translation was applied. Any other outcome returns 5.
    return texte == prose(*recherche) && texte.contains(QStringLiteral("Dupont"))
                   && (argc < 3 || texte.contains(QStringLiteral("starts with")))
               ? 0
               : 5;
}
