/*
 * Builds a whole fictitious club in memory (members, their subscriptions and their visits) from a
 * seed and a reference day, and writes it with its schema into SQLite or PostgreSQL. Generateur
 * draws everything from one splitmix64 stream in a fixed order, so the same seed and day give the
 * same club. It also plants a list of boundary cases (birthdays, registrations, subscriptions
 * ending or starting around the day, visits at set hours) on members spread over the list.
 * Insertion batches rows into multi-row prepared INSERTs, and enTransaction runs the schema and
 * data writes so that a failure is rolled back.
 */
#include "clubdonnees.h"

#include <QtCore/QSet>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

// --- Randomness ---------------------------------------------------------------------

// splitmix64: small, fast, and the same sequence everywhere, unlike the
// standard distributions, whose results differ between standard libraries.
// Only integer arithmetic, so that no floating-point rounding can differ.
class Alea
{
public:
    explicit Alea(quint64 graine)
        : mEtat(graine)
    {
    }

    quint64 suivant()
    {
        // Each call advances the state by a fixed step and scrambles the new state with shifts and
        // multiplications; only the state is kept, so equal seeds give equal sequences.
        quint64 z = (mEtat += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    /// From @p min to @p max, both included.
    int entre(int min, int max)
    {
        // A reversed or single-value range gives min. The span is counted in 64 bits: for entre(6,
        // 17) it is 12, and the result is 6 plus the draw modulo 12.
        if (max <= min)
            return min;
        return min + int(suivant() % quint64(qint64(max) - min + 1));
    }

    /// True @p pourMille times in a thousand.
    bool chance(int pourMille) { return entre(0, 999) < pourMille; }

    /// An index into @p poids, each with its weight's share.
    int pondere(std::initializer_list<int> poids) { return pondere<>(poids); }

    template<typename Poids = std::initializer_list<int>> int pondere(const Poids &poids)
    {
        // Draws a point among the summed weights and walks the list subtracting each weight: for
        // {18, 62, 20} a draw of 0 to 17 gives 0, 18 to 79 gives 1, 80 to 99 gives 2. A zero
        // weight is never chosen; if all are zero the last index comes back.
        int total = 0;
        for (int p : poids)
            total += p;
        int tirage = entre(0, total - 1);
        int index = 0;
        for (int p : poids) {
            if (tirage < p)
                return index;
            tirage -= p;
            ++index;
        }
        return index - 1;
    }

    template<typename Liste> const auto &parmi(const Liste &liste)
    {
        return liste[std::size_t(entre(0, int(std::size(liste)) - 1))];
    }

    /// A day from @p debut to @p fin, both included.
    QDate jour(const QDate &debut, const QDate &fin)
    {
        return debut.addDays(entre(0, int(debut.daysTo(fin))));
    }

private:
    quint64 mEtat;
};

// --- What a club is made of -------------------------------------------------------------

// clang-format off
const char *const sPrenomsFeminins[] = {
    "Émilie", "Léa", "Chloé", "Zoé", "Ségolène", "Hélène", "Inès", "Maëlle", "Noémie", "Anaïs",
    "Camille", "Manon", "Clémence", "Gaëlle", "Aurélie", "Françoise", "Béatrice", "Agnès",
    "Marie", "Jeanne", "Lucie", "Sarah", "Aïcha", "Fatoumata", "Océane", "Élodie", "Juliette",
    "Louise", "Alice", "Mélanie", "Sophie", "Nathalie", "Isabelle", "Sylvie", "Monique",
    "Geneviève", "Thérèse", "Josiane", "Marie-Claude", "Anne-Sophie", "Jade", "Lina", "Siobhan",
};

const char *const sPrenomsMasculins[] = {
    "Noël", "Jérôme", "François", "Loïc", "Gaël", "Hervé", "Benoît", "Théo", "Raphaël", "Joël",
    "Mathéo", "Cédric", "André", "Stéphane", "Frédéric", "Léon", "Jean-Baptiste", "Mamadou",
    "Karim", "Yannick", "Lucas", "Hugo", "Nathan", "Louis", "Gabriel", "Arthur", "Jules", "Maël",
    "Thomas", "Nicolas", "Pierre", "Michel", "Bernard", "Gérard", "René", "Jean-Pierre",
    "Jean-François", "Émile", "Éric", "Olivier", "Sébastien", "Rémi", "Kévin", "Yanis", "Seán",
};

const char *const sNoms[] = {
    "Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand", "Leroy",
    "Moreau", "Simon", "Laurent", "Lefèvre", "Michel", "Garcia", "David", "Bertrand", "Roux",
    "Vincent", "Fournier", "Morel", "Girard", "André", "Lefebvre", "Mercier", "Dupont", "Lambert",
    "Bonnet", "François", "Martínez", "Legrand", "Garnier", "Faure", "Rousseau", "Blanc", "Guérin",
    "Müller", "Henry", "Roussel", "Nicolas", "Perrin", "Morin", "Mathieu", "Clément", "Gauthier",
    "Dumont", "Lopez", "Fontaine", "Chevalier", "Robin", "Masson", "Sanchez", "Gérard", "Nguyen",
    "Boyer", "Denis", "Lemaire", "Duval", "Joly", "Gautier", "Roger", "Roche", "Roy", "Noël",
    "Meyer", "Lucas", "Meunier", "Pérez", "Marchand", "Dufour", "Blanchard", "Barbier", "Brun",
    "Dumas", "Brunet", "Schmitt", "Leroux", "Colin", "Fernandez", "N'Diaye", "O'Brien", "Diallo",
    "Benali", "Le Gall", "Le Goff", "Da Silva", "de Villiers", "Lemaître", "Bérard", "Ménard",
    "Pagès", "Évrard", "Öztürk", "Château", "Hoarau",
};

const char *const sVoies[] = {"rue", "rue", "rue", "avenue", "boulevard", "place", "chemin",
                              "allée", "impasse", "quai", "cours"};

const char *const sNomsDeVoies[] = {
    "de la République", "Victor-Hugo", "des Lilas", "Jean-Jaurès", "de l'Église", "du Moulin",
    "des Érables", "Pasteur", "du Général-de-Gaulle", "Émile-Zola", "de la Gare", "des Écoles",
    "Saint-Exupéry", "du 8-Mai-1945", "des Tilleuls", "Lamartine", "de la Fontaine",
    "Anatole-France", "des Peupliers", "du Château", "Marie-Curie", "de l'Étang",
};

// One postal code and town with its weight in the draw; the weights of sCommunes add up to 95, 40
// of them Villeurbanne's.
struct Commune
{
    const char *codePostal;
    const char *ville;
    int poids;
};

// The club's town, Lyon next to it, the towns around, and a few further
// away (leading zeros: 01...).
const Commune sCommunes[] = {
    {"69100", "Villeurbanne", 40}, {"69001", "Lyon", 3},
    {"69002", "Lyon", 3},          {"69003", "Lyon", 6},
    {"69004", "Lyon", 2},          {"69006", "Lyon", 5},
    {"69007", "Lyon", 4},          {"69008", "Lyon", 3},
    {"69009", "Lyon", 2},          {"69120", "Vaulx-en-Velin", 6},
    {"69500", "Bron", 5},          {"69300", "Caluire-et-Cuire", 4},
    {"69130", "Écully", 1},        {"69150", "Décines-Charpieu", 4},
    {"69800", "Saint-Priest", 2},  {"01700", "Miribel", 2},
    {"01000", "Bourg-en-Bresse", 1}, {"01500", "Ambérieu-en-Bugey", 1},
    {"38080", "L'Isle-d'Abeau", 1},
};
// clang-format on

const char *const sDomaines[]
    = {"exemple.fr", "exemple.fr", "exemple.com", "courriel.exemple.org", "mail.exemple.net"};

const char *const sTypes[] = {"Mensuel", "Trimestriel", "Annuel", "Séance"};
// These values index sTypes, sMoisParType and both price tables, so the four arrays must keep this
// order; a session card runs twelve months.
enum Type { Mensuel, Trimestriel, Annuel, Seance };
const int sMoisParType[] = {1, 3, 12, 12};
// Full and reduced (under 18, 65 and over) prices when the club opened, in cents.
const int sPrixParType[] = {3900, 10500, 36000, 9000};
const int sPrixReduitParType[] = {2900, 7900, 27000, 7000};
const int sSeancesParCarte = 10;

const char *const sActivites[] = {"Musculation", "Cardio-training", "Natation", "Yoga",
                                  "Tennis",      "Escalade",        "Danse",    "Arts martiaux"};
// What children do most (indexes into sActivites): swimming, dance, martial arts...
const std::size_t sActivitesEnfants[] = {2, 6, 7, 4, 5, 0};
const char *const sNiveaux[] = {"Débutant", "Intermédiaire", "Confirmé", "Compétition"};
// Same order as sNiveaux; Competition, index 3, is the weight that drops for members aged 65 and
// over.
enum Niveau { Debutant, Intermediaire, Confirme, Competition };

// The club opened this many years before the reference day: no registration is earlier, and prices
// rise with each year after it.
const int sAnneesDeClub = 8;

// How often members come, in tenths of a visit a week.
const int sFrequences[] = {0, 1, 2, 4, 6, 9, 12, 18};
// The chance, in a thousand, that a member leaves at the end of a
// subscription of each type: sooner after a short commitment.
const int sDepartsPourMille[] = {45, 80, 150, 150};

// When members come: opening to mid-morning, lunch, afternoon, evening (seconds).
struct Creneau
{
    int debut;
    int fin;
};
// Seconds after midnight, the end excluded when drawn: the first slot gives arrivals from 6:00 to
// 10:29:59.
const Creneau sCreneaux[] = {{6 * 3600, 10 * 3600 + 1800},
                             {11 * 3600 + 1800, 14 * 3600},
                             {14 * 3600, 17 * 3600 + 1800},
                             {17 * 3600 + 1800, 21 * 3600 + 1800}};
// Departures are clamped to this time, which also catches an arrival plus stay that wraps past
// midnight.
const QTime sFermeture(23, 0);

QString texte(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

/// @p nom without accents, spaces or apostrophes, in lower case: for e-mail addresses.
QString ascii(const QString &nom)
{
    // Decomposition (NFD) splits an accented letter into its base letter and a combining mark;
    // only ASCII letters and hyphens are kept, lower-cased, so Émilie gives emilie, N'Diaye ndiaye
    // and Le Gall legall.
    QString resultat;
    for (QChar c : nom.normalized(QString::NormalizationForm_D)) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-')
            resultat.append(c.toLower());
    }
    return resultat;
}

// --- Boundaries ----------------------------------------------------------------------

/// What a member on a boundary must have; everything else is drawn as usual.
struct Contrainte
{
    // A field left at its default (invalid date, empty optional, false, empty list) leaves that
    // part of the member to the draw.
    QDate naissance;
    QDate inscription;
    /// The current subscription is a yearly one ending that many days from the day.
    std::optional<int> finCourant;
    /// The current subscription is a monthly one starting that many days from the day.
    std::optional<int> debutCourant;
    /// A monthly subscription covers the day, and its renewal, paid ahead, starts after it.
    bool renouvellementPaye = false;
    /// Visits on the day, at these times, still inside.
    QList<QTime> visitesDuJour;
};

std::vector<Contrainte> contraintes(const QDate &aujourdhui)
{
    // Builds 32 cases in a fixed order: 15 birth dates, 5 registrations, 5 yearly subscriptions
    // ending around the day, 2 monthly ones starting, 1 renewal paid ahead and 4 sets of visits. A
    // repeated value, such as two registrations today, gives two members that case.
    std::vector<Contrainte> liste;
    const auto naissance = [&liste](const QDate &date) {
        Contrainte c;
        c.naissance = date;
        liste.push_back(c);
    };
    // Birthdays: exactly N years old today, N tomorrow, N since yesterday.
    for (int ans : {6, 12, 18, 30, 65, 90})
        naissance(aujourdhui.addYears(-ans));
    // Born the day after the date N years ago turns N tomorrow; the day before, turned N
    // yesterday.
    for (int ans : {12, 18, 30, 65}) {
        naissance(aujourdhui.addYears(-ans).addDays(1));
        naissance(aujourdhui.addYears(-ans).addDays(-1));
    }
    // Walks back from 40 years ago to the nearest leap year, so the member is born on a 29
    // February.
    int bissextile = aujourdhui.year() - 40;
    while (!QDate::isLeapYear(bissextile))
        --bissextile;
    naissance(QDate(bissextile, 2, 29));

    // Registrations: today, on the first of this month, on the last day of
    // the previous one, on the first of January.
    const QDate premierDuMois(aujourdhui.year(), aujourdhui.month(), 1);
    for (const QDate &date : {aujourdhui, aujourdhui, premierDuMois, premierDuMois.addDays(-1),
                              QDate(aujourdhui.year(), 1, 1)}) {
        Contrainte c;
        c.inscription = date;
        liste.push_back(c);
    }

    // Current subscriptions ending today, yesterday, tomorrow; starting
    // today, tomorrow; a renewal paid ahead.
    for (int jours : {0, 0, -1, -1, 1}) {
        Contrainte c;
        c.finCourant = jours;
        liste.push_back(c);
    }
    for (int jours : {0, 1}) {
        Contrainte c;
        c.debutCourant = jours;
        liste.push_back(c);
    }
    Contrainte paye;
    paye.renouvellementPaye = true;
    liste.push_back(paye);

    // Visits today on the hours a search picks.
    for (const QList<QTime> &heures :
         {QList<QTime> {QTime(10, 0)}, QList<QTime> {QTime(9, 59, 59)},
          QList<QTime> {QTime(6, 0), QTime(18, 30)}, QList<QTime> {QTime(12, 0)}}) {
        Contrainte c;
        c.visitesDuJour = heures;
        liste.push_back(c);
    }
    return liste;
}

// --- The generator -------------------------------------------------------------------------

class Generateur
{
public:
    // The seed fills the low 32 bits of the generator's state, under a fixed constant in the high
    // ones; the club opens sAnneesDeClub years before the day.
    Generateur(quint32 graine, const QDate &aujourdhui)
        : mAlea(0x636C7562ULL << 32 | graine) // "club"
        , mAujourdhui(aujourdhui)
        , mOuverture(aujourdhui.addYears(-sAnneesDeClub))
    {
    }

    ClubDonnees::Club generer(int nombre)
    {
        ClubDonnees::Club club;
        club.aujourdhui = mAujourdhui;
        nombre = std::max(0, nombre);
        club.adherents.reserve(std::size_t(nombre));

        // The boundary cases go to members spread over the list, one each.
        const std::vector<Contrainte> cas = contraintes(mAujourdhui);
        std::vector<const Contrainte *> parAdherent(std::size_t(nombre), nullptr);
        for (std::size_t j = 0; j < cas.size(); ++j) {
            // Case j goes to the middle of the j-th of equal slices: with 2000 members and 32
            // cases, case 0 goes to index 31, case 1 to 93, the last to 1968. With fewer members
            // than cases two can fall on one index, and the later one is dropped.
            const qint64 index = (2 * qint64(j) + 1) * nombre / (2 * qint64(cas.size()));
            if (index < nombre && !parAdherent[std::size_t(index)])
                parAdherent[std::size_t(index)] = &cas[j];
        }
        const Contrainte sansContrainte;
        // Members are made in id order, 1 to nombre, each appending its subscriptions and visits
        // to the shared vectors, so the random draws always come in the same order.
        for (int i = 0; i < nombre; ++i) {
            const Contrainte *c = parAdherent[std::size_t(i)];
            adherent(club, i + 1, c ? *c : sansContrainte);
        }

        // Visits numbered as the desk records them, in the order they happen.
        std::sort(club.visites.begin(), club.visites.end(),
                  [](const ClubDonnees::Visite &a, const ClubDonnees::Visite &b) {
                      // Sorted by day, then arrival, then member, and only then numbered from 1,
                      // so visit ids follow the order of events rather than that of generation.
                      if (a.date != b.date)
                          return a.date < b.date;
                      if (a.arrivee != b.arrivee)
                          return a.arrivee < b.arrivee;
                      return a.idAdherent < b.idAdherent;
                  });
        for (std::size_t v = 0; v < club.visites.size(); ++v)
            club.visites[v].id = int(v) + 1;
        return club;
    }

private:
    // One member, its subscriptions and its visits.
    void adherent(ClubDonnees::Club &club, int id, const Contrainte &contrainte)
    {
        ClubDonnees::Adherent a;
        a.id = id;

        // Draws 0 to 199: 0 and 1 leave the sex null (1 %), odd values give F and even ones H; a
        // null sex still takes a first name from either list, even odds.
        const int sexe = mAlea.entre(0, 199);
        a.sexe = sexe < 2 ? QString() : QString(sexe % 2 ? QLatin1Char('F') : QLatin1Char('H'));
        const bool feminin = a.sexe.isNull() ? mAlea.chance(500) : a.sexe == QLatin1String("F");
        a.prenom = texte(feminin ? mAlea.parmi(sPrenomsFeminins) : mAlea.parmi(sPrenomsMasculins));
        a.nom = texte(mAlea.parmi(sNoms));
        if (mAlea.chance(20))
            a.nom = a.nom.toUpper(); // typed in capitals at the desk

        // Born 6 to 90 years ago: children, adults, seniors.
        QDate naissance = contrainte.naissance;
        if (!naissance.isValid()) {
            int age = 0;
            switch (mAlea.pondere({18, 62, 20})) {
            case 0:
                age = mAlea.entre(6, 17);
                break;
            case 1:
                age = mAlea.entre(18, 64);
                break;
            default:
                age = mAlea.entre(65, 90);
                break;
            }
            // Any day from one day after age + 1 years ago to exactly age years ago makes the
            // member exactly age on the reference day.
            naissance
                = mAlea.jour(mAujourdhui.addYears(-age - 1).addDays(1), mAujourdhui.addYears(-age));
        }
        const int age = ans(naissance, mAujourdhui);
        // A forced birth date is always stored; otherwise 1.5 % have none, though the drawn date
        // still sets their age and earliest registration.
        a.dateNaissance = contrainte.naissance.isValid() || !mAlea.chance(15) ? naissance : QDate();

        // Registered since the club opened, at 5 years old at the earliest.
        const QDate plusTot = std::max(mOuverture, naissance.addYears(5));
        // A boundary registration is moved up to the earliest allowed day (opening, or fifth
        // birthday); otherwise any day from then to the reference day.
        a.dateInscription = contrainte.inscription.isValid()
            ? std::max(contrainte.inscription, plusTot)
            : mAlea.jour(plusTot, mAujourdhui);

        // Built once, on first use, from the weights of sCommunes, as pondere() needs a container
        // it can walk twice.
        static const std::vector<int> poidsCommunes = [] {
            std::vector<int> poids;
            for (const Commune &commune : sCommunes)
                poids.push_back(commune.poids);
            return poids;
        }();
        // Drawn for every member, even the 2 % whose address is then left empty, so this draw is
        // always consumed.
        const int commune = mAlea.pondere(poidsCommunes);
        if (!mAlea.chance(20)) {
            a.adresse = adresse();
            a.codePostal = QLatin1String(sCommunes[commune].codePostal);
            a.ville = texte(sCommunes[commune].ville);
        }
        // Those 65 and over more often lack contact details: no phone 6 % against 10 %, no e-mail
        // 35 % against 12 %.
        if (!mAlea.chance(age >= 65 ? 60 : 100))
            a.telephone = telephone();
        if (!mAlea.chance(age >= 65 ? 350 : 120))
            a.courriel = courriel(a.prenom, a.nom);

        if (!mAlea.chance(30)) {
            // Children pick among the six activities of sActivitesEnfants with their own weights;
            // others among all eight.
            const std::size_t activite = age < 18
                ? sActivitesEnfants[mAlea.pondere({30, 20, 20, 12, 15, 3})]
                : std::size_t(mAlea.pondere({20, 18, 15, 12, 8, 8, 10, 9}));
            a.activitePrincipale = texte(sActivites[activite]);
        }
        int niveau = -1;
        // 8 % have no level; the others draw beginner to competition, competition weighing 1
        // instead of 8 at 65 and over.
        if (!mAlea.chance(80))
            niveau = mAlea.pondere({35, 30, 20, age >= 65 ? 1 : 8});
        if (niveau >= 0)
            a.niveau = texte(sNiveaux[niveau]);
        // Competitors always hold a licence; a confirmed member gets a 40 % draw and anyone left a
        // further 8 %. A licence is the registration year's last two digits, a dash and six
        // digits, such as 19-004213.
        const bool licence = niveau == Competition || (niveau == Confirme && mAlea.chance(400))
            || mAlea.chance(80);
        if (licence)
            a.numeroLicence = QStringLiteral("%1-%2")
                                  .arg(a.dateInscription.year() % 100, 2, 10, QLatin1Char('0'))
                                  .arg(mAlea.entre(0, 999999), 6, 10, QLatin1Char('0'));
        a.certificatMedical = niveau == Competition || mAlea.chance(720);
        a.handicap = mAlea.chance(40);

        // club.abonnements is shared by all members, so this member's subscriptions are the range
        // from here to dernierAbonnement, used for its visits and its current subscription.
        const std::size_t premierAbonnement = club.abonnements.size();
        // A few registered and never subscribed.
        const bool abonnementImpose
            = contrainte.finCourant || contrainte.debutCourant || contrainte.renouvellementPaye;
        if (!mAlea.chance(30) || abonnementImpose)
            abonnements(club, a, naissance, contrainte);
        const std::size_t dernierAbonnement = club.abonnements.size();

        // How often the member comes, and when.
        const int frequence = sFrequences[mAlea.pondere({5, 12, 18, 22, 18, 13, 8, 4})];
        // Usual slot by age: 65 and over mostly the morning, under 18 mostly afternoon or evening,
        // others mostly the evening.
        const int creneau = age >= 65 ? mAlea.pondere({60, 25, 10, 5})
            : age < 18                ? mAlea.pondere({2, 5, 48, 45})
                                      : mAlea.pondere({15, 25, 10, 50});
        for (std::size_t i = premierAbonnement; i < dernierAbonnement; ++i)
            visites(club, club.abonnements[i], frequence, creneau);
        // Forced visits fall on the reference day with no departure, the member still inside;
        // their id 0 is replaced when generer() numbers all visits.
        for (const QTime &heure : contrainte.visitesDuJour)
            club.visites.push_back({0, a.id, mAujourdhui, heure, QTime()});

        a.idAbonnementCourant = courant(club, premierAbonnement, dernierAbonnement);
        club.adherents.push_back(a);
    }

    void abonnements(ClubDonnees::Club &club, ClubDonnees::Adherent &a, const QDate &naissance,
                     const Contrainte &contrainte)
    {
        // 85 % of subscriptions take the member's preferred type, the rest any of the four, the
        // preferred one included.
        const int prefere = mAlea.pondere({30, 20, 35, 15});
        // Where a boundary fixes the last subscription, the history stops before it.
        QDate dernier;
        int typeDernier = Mensuel;
        int pause = 0;
        // A subscription ending finCourant days from the day is yearly, and its start is found
        // back from that end.
        if (contrainte.finCourant) {
            typeDernier = Annuel;
            dernier = debutPour(Annuel, mAujourdhui.addDays(*contrainte.finCourant));
        } else if (contrainte.debutCourant) {
            // After a month without any, so that nothing else covers the day.
            dernier = mAujourdhui.addDays(*contrainte.debutCourant);
            // The history then stops 32 days before that start (the day before, plus this pause),
            // so nothing else covers the day.
            pause = 31;
        } else if (contrainte.renouvellementPaye) {
            // A monthly subscription starting 0 to 25 days ago covers the day: it lasts at least
            // 28 days, so it ends two or more days ahead, and its renewal starts after the day.
            dernier = mAujourdhui.addDays(-mAlea.entre(0, 25));
        }
        // A fixed last subscription earlier than registration moves registration back to it,
        // though never before the fifth birthday.
        if (dernier.isValid() && dernier < a.dateInscription)
            a.dateInscription = std::max(dernier, naissance.addYears(5));
        // Without a boundary the history runs up to the reference day, and its last subscription
        // may run past it.
        const QDate limite = dernier.isValid() ? dernier.addDays(-1 - pause) : mAujourdhui;

        QDate curseur = a.dateInscription;
        while (curseur <= limite) {
            const int type = mAlea.chance(850) ? prefere : mAlea.entre(0, 3);
            ajouterAbonnement(club, a.id, type, curseur, naissance);
            ClubDonnees::Abonnement &ajoute = club.abonnements.back();
            // Cut short by the subscription the boundary fixes (it started
            // before the limit, as every one of the loop).
            if (dernier.isValid() && ajoute.fin > limite)
                ajoute.fin = limite;
            // Members leave after a while.
            if (mAlea.chance(sDepartsPourMille[type]))
                break;
            // Some take a break before coming back.
            const int arret = mAlea.chance(120) ? mAlea.entre(7, 200) : 0;
            // The next subscription starts the day after this one ends, after a pause of 7 to 200
            // days 12 % of the time; before that, a departure draw of 45 to 150 in a thousand by
            // type can end the history.
            curseur = ajoute.fin.addDays(1 + arret);
        }
        if (!dernier.isValid())
            return;
        if (dernier < a.dateInscription)
            dernier = a.dateInscription;
        ajouterAbonnement(club, a.id, typeDernier, dernier, naissance);
        // Set outright so the yearly subscription ends exactly finCourant days from the day,
        // whatever addMonths() did to a month's end in debutPour() and back.
        if (contrainte.finCourant)
            club.abonnements.back().fin = mAujourdhui.addDays(*contrainte.finCourant);
        if (contrainte.renouvellementPaye)
            ajouterAbonnement(club, a.id, Mensuel, club.abonnements.back().fin.addDays(1),
                              naissance);
    }

    /// The first day of a subscription of @p type that ends on @p fin.
    static QDate debutPour(int type, const QDate &fin)
    {
        // For a yearly subscription ending yesterday this gives the reference day twelve months
        // back: the day after fin, less the type's months.
        return fin.addDays(1).addMonths(-sMoisParType[type]);
    }

    void ajouterAbonnement(ClubDonnees::Club &club, int adherent, int type, const QDate &debut,
                           const QDate &naissance)
    {
        ClubDonnees::Abonnement abonnement;
        // Ids run 1, 2, 3... in creation order across all members, which is also the order of the
        // ABONNEMENT rows.
        abonnement.id = int(club.abonnements.size()) + 1;
        abonnement.idAdherent = adherent;
        abonnement.type = texte(sTypes[type]);
        abonnement.debut = debut;
        // Ends the day before the same date the type's months later: a monthly one starting on the
        // 15th ends on the 14th of the next month.
        abonnement.fin = debut.addMonths(sMoisParType[type]).addDays(-1);
        // Prices go up 2 % a year, rounded to 50 cents; a few get 10 % off.
        const int age = ans(naissance, debut);
        const int base = age < 18 || age >= 65 ? sPrixReduitParType[type] : sPrixParType[type];
        // Whole 365-day periods from opening to the start, never negative; the rise is not
        // compounded. Full yearly, 36000 cents, three years in: 36000 × 106 / 100 = 38160, floored
        // to 50 cents, 38150; with the 5 % discount, 34335.
        const int annees
            = std::max(0, int(mAujourdhui.addYears(-sAnneesDeClub).daysTo(debut) / 365));
        int montant = base * (100 + 2 * annees) / 100 / 50 * 50;
        if (mAlea.chance(50))
            montant = montant * 9 / 10;
        abonnement.montantCentimes = montant;
        club.abonnements.push_back(abonnement);
    }

    // The visits during @p abonnement, up to today; a session pass's are
    // counted off its sessions.
    void visites(ClubDonnees::Club &club, ClubDonnees::Abonnement &abonnement, int frequence,
                 int creneau)
    {
        // Visits stop at the reference day. A subscription not yet started has none, and a session
        // card then keeps all its sessions; only session cards set seancesRestantes here.
        const QDate fin = std::min(abonnement.fin, mAujourdhui);
        if (abonnement.debut > fin) {
            if (abonnement.type == texte(sTypes[Seance]))
                abonnement.seancesRestantes = sSeancesParCarte;
            return;
        }
        const int jours = int(abonnement.debut.daysTo(fin)) + 1;
        int nombre = 0;
        if (abonnement.type == texte(sTypes[Seance])) {
            // A card still running has used 0 to 10 sessions, a finished one 5 to 10, never more
            // than its days.
            nombre = abonnement.fin >= mAujourdhui ? mAlea.entre(0, sSeancesParCarte)
                                                   : mAlea.entre(5, sSeancesParCarte);
            nombre = std::min(nombre, jours);
            abonnement.seancesRestantes = sSeancesParCarte - nombre;
        } else {
            // frequence is tenths of a visit a week, so days × frequence / 70, a random remainder
            // rounding up in proportion: 30 days at 12 gives 360, plus 0 to 69, over 70: 5, or 6
            // when the draw is 60 or more.
            nombre = (jours * frequence + mAlea.entre(0, 69)) / 70;
        }
        for (int v = 0; v < nombre; ++v) {
            // A weekend day is redrawn 40 % of the time; the redraw can land on a weekend again.
            QDate jour = mAlea.jour(abonnement.debut, fin);
            // Fewer come at the weekend.
            if (jour.dayOfWeek() >= 6 && mAlea.chance(400))
                jour = mAlea.jour(abonnement.debut, fin);
            const Creneau &quand = sCreneaux[mAlea.chance(150) ? mAlea.entre(0, 3) : creneau];
            const QTime arrivee = QTime(0, 0).addSecs(mAlea.entre(quand.debut, quand.fin - 1));
            // Stays 40 to 150 minutes; the clamp keeps departure at or after arrival, as the
            // VISITE table's check requires.
            QTime depart = arrivee.addSecs(mAlea.entre(40 * 60, 150 * 60));
            if (depart > sFermeture || depart < arrivee)
                depart = sFermeture;
            // Half the reference day's visits and 0.5 % of all have no departure; a NULL departure
            // passes the table's check.
            if ((jour == mAujourdhui && mAlea.chance(500)) || mAlea.chance(5))
                depart = QTime(); // still inside, or went out with the crowd unrecorded
            club.visites.push_back({0, abonnement.idAdherent, jour, arrivee, depart});
        }
    }

    /// The subscription covering today, else the last one started, else the first to come.
    std::optional<int> courant(const ClubDonnees::Club &club, std::size_t premier,
                               std::size_t dernier) const
    {
        // The first subscription covering the day wins; failing that the last one started, as they
        // come in start order, else the first to come, else none.
        std::optional<int> commence;
        std::optional<int> aVenir;
        for (std::size_t i = premier; i < dernier; ++i) {
            const ClubDonnees::Abonnement &abonnement = club.abonnements[i];
            if (abonnement.debut <= mAujourdhui && abonnement.fin >= mAujourdhui)
                return abonnement.id;
            if (abonnement.debut <= mAujourdhui)
                commence = abonnement.id;
            else if (!aVenir)
                aVenir = abonnement.id;
        }
        return commence ? commence : aVenir;
    }

    QString adresse()
    {
        // House number 1 to 150, bis or ter on 6 % (bis for 70 % of those), a street type and
        // name; 8 % add an apartment, and 5 % of the rest get a residence building A to D in
        // front.
        QString ligne = QString::number(mAlea.entre(1, 150));
        if (mAlea.chance(60))
            ligne += mAlea.chance(700) ? QStringLiteral(" bis") : QStringLiteral(" ter");
        ligne += QLatin1Char(' ') + texte(mAlea.parmi(sVoies)) + QLatin1Char(' ')
            + texte(mAlea.parmi(sNomsDeVoies));
        if (mAlea.chance(80))
            ligne += QStringLiteral(", appartement %1").arg(mAlea.entre(1, 60));
        else if (mAlea.chance(50))
            ligne = QStringLiteral("Résidence Les Pins, bât. %1, ")
                        .arg(QChar(u'A' + mAlea.entre(0, 3)))
                + ligne;
        return ligne;
    }

    // As typed at the desk: several ways of writing the same number.
    QString telephone()
    {
        // 15 % landlines starting 04, else mobiles, 06 for 70 % of them and 07 otherwise, then
        // four two-digit pairs; spaced (60 %), run together (20 %), +33 with the leading 0 dropped
        // (10 %) or dotted (10 %).
        const bool fixe = mAlea.chance(150);
        const QString prefixe = fixe ? QStringLiteral("04")
            : mAlea.chance(700)      ? QStringLiteral("06")
                                     : QStringLiteral("07");
        QStringList paires {prefixe};
        for (int i = 0; i < 4; ++i)
            paires.append(QStringLiteral("%1").arg(mAlea.entre(0, 99), 2, 10, QLatin1Char('0')));
        switch (mAlea.pondere({60, 20, 10, 10})) {
        case 0:
            return paires.join(QLatin1Char(' '));
        case 1:
            return paires.join(QString());
        case 2:
            paires.first() = paires.first().mid(1);
            return QStringLiteral("+33 ") + paires.join(QLatin1Char(' '));
        default:
            return paires.join(QLatin1Char('.'));
        }
    }

    QString courriel(const QString &prenom, const QString &nom)
    {
        // Local part first.last from ascii(), a number 1 to 99 on a quarter, a domain of sDomaines
        // (the first listed twice, so drawn twice as often), and 3 % with a capital first letter.
        QString local = ascii(prenom) + QLatin1Char('.') + ascii(nom);
        if (mAlea.chance(250))
            local += QString::number(mAlea.entre(1, 99));
        QString adresse = local + QLatin1Char('@') + texte(mAlea.parmi(sDomaines));
        if (mAlea.chance(30))
            adresse[0] = adresse.at(0).toUpper();
        return adresse;
    }

    /// Whole years from @p debut to @p fin.
    static int ans(const QDate &debut, const QDate &fin)
    {
        // Year difference, less one when fin's month and day come before debut's, the anniversary
        // not yet reached.
        int resultat = fin.year() - debut.year();
        if (fin.month() < debut.month()
            || (fin.month() == debut.month() && fin.day() < debut.day()))
            --resultat;
        return resultat;
    }

    Alea mAlea;
    const QDate mAujourdhui;
    const QDate mOuverture;
};

// --- Into the database --------------------------------------------------------------------

QVariant texteOuNull(const QString &valeur)
{
    // A null QString becomes a null QVariant typed as a string, bound as SQL NULL; an empty but
    // non-null string stays an empty text.
    return valeur.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(valeur);
}

QVariant entierOuNull(const std::optional<int> &valeur)
{
    return valeur ? QVariant(*valeur) : QVariant(QMetaType::fromType<int>());
}

/**
 * Rows inserted several at a time: one prepared INSERT with many VALUES
 * rows, run as often as needed, is what makes thousands of rows fast on
 * both engines (one round trip per statement on PostgreSQL). At most 999
 * values a statement, SQLite's smallest limit.
 */
class Insertion
{
public:
    // Rows per statement are 999 over the column count: 17 columns for ADHERENT give 58 rows, 7
    // for ABONNEMENT 142, 5 for VISITE 199; never fewer than one. base is held by reference and
    // must outlive the object.
    Insertion(QSqlDatabase &base, const QString &table, const QStringList &colonnes)
        : mBase(base)
        , mTable(table)
        , mColonnes(colonnes)
        , mLignesParInstruction(std::max(1, 999 / int(colonnes.size())))
    {
        mValeurs.reserve(mLignesParInstruction * colonnes.size());
    }

    bool ajouter(std::initializer_list<QVariant> ligne)
    {
        // Values are queued flat, row after row; a full batch is written at once, so only
        // terminer() writes a shorter one, or none when the queue is empty.
        Q_ASSERT(qsizetype(ligne.size()) == mColonnes.size());
        for (const QVariant &valeur : ligne)
            mValeurs.append(valeur);
        if (mValeurs.size() < mLignesParInstruction * mColonnes.size())
            return true;
        return ecrire();
    }

    bool terminer() { return mValeurs.isEmpty() || ecrire(); }

    QString erreur() const { return mErreur; }

private:
    bool ecrire()
    {
        // Each size is prepared on first use and kept: the full statement serves every full batch,
        // the shorter one the single flush of the remainder.
        const int lignes = int(mValeurs.size() / mColonnes.size());
        // The full statement is prepared once; the last, shorter one once too.
        std::unique_ptr<QSqlQuery> &requete
            = lignes == mLignesParInstruction ? mComplete : mPartielle;
        if (!requete) {
            requete = std::make_unique<QSqlQuery>(mBase);
            const QString ligne = QLatin1Char('(')
                + QStringList(mColonnes.size(), QStringLiteral("?")).join(QStringLiteral(", "))
                + QLatin1Char(')');
            const QString instruction
                = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                      .arg(mTable, mColonnes.join(QStringLiteral(", ")),
                           QStringList(lignes, ligne).join(QStringLiteral(", ")));
            if (!requete->prepare(instruction))
                return echec(*requete);
        }
        // Positional bindings follow the queue row by row, column by column; the queue is emptied
        // before exec(), whatever its outcome.
        for (qsizetype i = 0; i < mValeurs.size(); ++i)
            requete->bindValue(int(i), mValeurs.at(i));
        mValeurs.clear();
        return requete->exec() || echec(*requete);
    }

    bool echec(const QSqlQuery &requete)
    {
        mErreur = requete.lastError().text();
        return false;
    }

    QSqlDatabase &mBase;
    const QString mTable;
    const QStringList mColonnes;
    const int mLignesParInstruction;
    QVariantList mValeurs;
    std::unique_ptr<QSqlQuery> mComplete;
    std::unique_ptr<QSqlQuery> mPartielle;
    QString mErreur;
};

bool ecrireSchema(QSqlDatabase &base, QueryToSql::Dialecte dialecte, QString *erreur)
{
    // Runs the dialect's statements in order and stops at the first one refused, with the
    // database's message.
    QSqlQuery requete(base);
    for (const QString &instruction : ClubDonnees::instructionsSchema(dialecte)) {
        if (!requete.exec(instruction)) {
            if (erreur)
                *erreur = requete.lastError().text();
            return false;
        }
    }
    return true;
}

/// On failure, rolls the transaction back itself (@p annulee), while its
/// prepared statements still exist: PostgreSQL refuses to free them inside a
/// failed transaction.
bool ecrireDonnees(QSqlDatabase &base, QueryToSql::Dialecte dialecte, const ClubDonnees::Club &club,
                   QString *erreur, bool &annulee)
{
    const auto date
        = [dialecte](const QDate &jour) { return ClubDonnees::valeurDate(jour, dialecte); };
    const auto heure
        = [dialecte](const QTime &temps) { return ClubDonnees::valeurHeure(temps, dialecte); };
    // Cents exactly: a text into NUMERIC(8,2), a double into REAL.
    const auto montant = [dialecte](int centimes) {
        // SQLite's REAL column gets cents / 100 as a double; PostgreSQL a decimal text, cents
        // always on two digits: 38150 gives 381.50, 5 gives 0.05.
        if (dialecte == QueryToSql::SQLite)
            return QVariant(centimes / 100.0);
        return QVariant(QStringLiteral("%1.%2")
                            .arg(centimes / 100)
                            .arg(centimes % 100, 2, 10, QLatin1Char('0')));
    };
    // Rolls back here while the Insertion objects and their prepared statements still exist, and
    // flags annulee so enTransaction does not roll back again.
    const auto echec = [&](const Insertion &insertion) {
        if (erreur)
            *erreur = insertion.erreur();
        base.rollback();
        annulee = true;
        return false;
    };

    // Members first: the other tables refer to them. Their current
    // subscription is checked at commit.
    Insertion adherents(
        base, QStringLiteral("ADHERENT"),
        {QStringLiteral("ID_ADHERENT"), QStringLiteral("NOM"), QStringLiteral("PRENOM"),
         QStringLiteral("ADRESSE"), QStringLiteral("CODE_POSTAL"), QStringLiteral("VILLE"),
         QStringLiteral("TELEPHONE"), QStringLiteral("COURRIEL"), QStringLiteral("SEXE"),
         QStringLiteral("DATE_NAISSANCE"), QStringLiteral("DATE_INSCRIPTION"),
         QStringLiteral("NUMERO_LICENCE"), QStringLiteral("ACTIVITE_PRINCIPALE"),
         QStringLiteral("NIVEAU"), QStringLiteral("CERTIFICAT_MEDICAL"), QStringLiteral("HANDICAP"),
         QStringLiteral("ID_ABONNEMENT_COURANT")});
    // Flags go in as 0 or 1 to meet the CHECKs; absent texts, dates and current subscription go in
    // as NULLs. Subscriptions and then visits follow, each after the rows they refer to.
    for (const ClubDonnees::Adherent &a : club.adherents) {
        if (!adherents.ajouter({a.id, a.nom, a.prenom, texteOuNull(a.adresse),
                                texteOuNull(a.codePostal), texteOuNull(a.ville),
                                texteOuNull(a.telephone), texteOuNull(a.courriel),
                                texteOuNull(a.sexe), date(a.dateNaissance), date(a.dateInscription),
                                texteOuNull(a.numeroLicence), texteOuNull(a.activitePrincipale),
                                texteOuNull(a.niveau), int(a.certificatMedical), int(a.handicap),
                                entierOuNull(a.idAbonnementCourant)}))
            return echec(adherents);
    }
    if (!adherents.terminer())
        return echec(adherents);

    Insertion abonnements(base, QStringLiteral("ABONNEMENT"),
                          {QStringLiteral("ID_ABONNEMENT"), QStringLiteral("ID_ADHERENT"),
                           QStringLiteral("TYPE_ABONNEMENT"), QStringLiteral("DATE_DEBUT"),
                           QStringLiteral("DATE_FIN"), QStringLiteral("SEANCES_RESTANTES"),
                           QStringLiteral("MONTANT")});
    for (const ClubDonnees::Abonnement &a : club.abonnements) {
        if (!abonnements.ajouter({a.id, a.idAdherent, a.type, date(a.debut), date(a.fin),
                                  entierOuNull(a.seancesRestantes), montant(a.montantCentimes)}))
            return echec(abonnements);
    }
    if (!abonnements.terminer())
        return echec(abonnements);

    Insertion visites(base, QStringLiteral("VISITE"),
                      {QStringLiteral("ID_VISITE"), QStringLiteral("ID_ADHERENT"),
                       QStringLiteral("DATE_VISITE"), QStringLiteral("HEURE_ARRIVEE"),
                       QStringLiteral("HEURE_DEPART")});
    for (const ClubDonnees::Visite &v : club.visites) {
        if (!visites.ajouter({v.id, v.idAdherent, date(v.date), heure(v.arrivee), heure(v.depart)}))
            return echec(visites);
    }
    return visites.terminer() || echec(visites);
}

// Runs @p ecrire in one transaction on @p base: committed when it succeeds,
// rolled back otherwise (by @p ecrire itself when it says so).
template<typename Ecriture> bool enTransaction(QSqlDatabase &base, QString *erreur, Ecriture ecrire)
{
    // The driver is checked before the transaction starts, so an unsupported one opens nothing.
    const std::optional<QueryToSql::Dialecte> dialecte = ClubDonnees::dialecte(base);
    if (!dialecte) {
        if (erreur)
            *erreur = QStringLiteral("Pilote non pris en charge : %1").arg(base.driverName());
        return false;
    }
    if (!base.transaction()) {
        if (erreur)
            *erreur = base.lastError().text();
        return false;
    }
    bool annulee = false;
    if (!ecrire(*dialecte, annulee)) {
        if (!annulee)
            base.rollback();
        return false;
    }
    // Commit is where the deferred member-to-subscription key is checked; a refusal rolls the
    // transaction back and returns the message.
    if (!base.commit()) {
        if (erreur)
            *erreur = base.lastError().text();
        base.rollback();
        return false;
    }
    return true;
}

} // namespace

std::optional<QueryToSql::Dialecte> ClubDonnees::dialecte(const QSqlDatabase &base)
{
    if (base.driverName() == QLatin1String("QSQLITE"))
        return QueryToSql::SQLite;
    if (base.driverName() == QLatin1String("QPSQL"))
        return QueryToSql::PostgreSQL;
    return std::nullopt;
}

QStringList ClubDonnees::instructionsSchema(QueryToSql::Dialecte dialecte)
{
    // SQLite has no date or time type: dates and times go in TEXT columns whose GLOB checks
    // require the NNNN-NN-NN and NN:NN:NN shapes that valeurDate() and valeurHeure() write.
    const bool sqlite = dialecte == QueryToSql::SQLite;
    // SQLite keeps dates and times as ISO texts, which compare in order; the
    // checks keep them in that one form.
    const auto date = [sqlite](const char *colonne, bool obligatoire) -> QString {
        const QString nom = QLatin1String(colonne);
        QString type = sqlite ? QStringLiteral("TEXT") : QStringLiteral("DATE");
        if (obligatoire)
            type += QStringLiteral(" NOT NULL");
        if (sqlite)
            type += QStringLiteral(" CHECK (%1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]')")
                        .arg(nom);
        return nom + QLatin1Char(' ') + type;
    };
    const auto heure = [sqlite](const char *colonne, bool obligatoire) -> QString {
        const QString nom = QLatin1String(colonne);
        QString type = sqlite ? QStringLiteral("TEXT") : QStringLiteral("TIME");
        if (obligatoire)
            type += QStringLiteral(" NOT NULL");
        if (sqlite)
            type += QStringLiteral(" CHECK (%1 GLOB '[0-2][0-9]:[0-5][0-9]:[0-5][0-9]')").arg(nom);
        return nom + QLatin1Char(' ') + type;
    };
    // A member's current subscription is one of its own: checked at commit,
    // since members and subscriptions refer to each other.
    const QString abonnementCourant = QStringLiteral(
        "FOREIGN KEY (ID_ADHERENT, ID_ABONNEMENT_COURANT) "
        "REFERENCES ABONNEMENT (ID_ADHERENT, ID_ABONNEMENT) DEFERRABLE INITIALLY DEFERRED");

    QStringList instructions;
    // On SQLite the key to the current subscription is declared in the table itself, before
    // ABONNEMENT exists; PostgreSQL needs the target table first, so it adds the key by ALTER
    // TABLE after VISITE.
    instructions << QStringLiteral("CREATE TABLE ADHERENT ("
                                   "ID_ADHERENT INTEGER PRIMARY KEY, "
                                   "NOM TEXT NOT NULL, "
                                   "PRENOM TEXT NOT NULL, "
                                   "ADRESSE TEXT, "
                                   "CODE_POSTAL TEXT, "
                                   "VILLE TEXT, "
                                   "TELEPHONE TEXT, "
                                   "COURRIEL TEXT, "
                                   "SEXE TEXT CHECK (SEXE IN ('H', 'F')), ")
            + date("DATE_NAISSANCE", false) + QStringLiteral(", ") + date("DATE_INSCRIPTION", true)
            + QStringLiteral(
                        ", "
                        "NUMERO_LICENCE TEXT, "
                        "ACTIVITE_PRINCIPALE TEXT, "
                        "NIVEAU TEXT, "
                        "CERTIFICAT_MEDICAL INTEGER NOT NULL CHECK (CERTIFICAT_MEDICAL IN (0, 1)), "
                        "HANDICAP INTEGER NOT NULL CHECK (HANDICAP IN (0, 1)), "
                        "ID_ABONNEMENT_COURANT INTEGER")
            + (sqlite ? QStringLiteral(", ") + abonnementCourant : QString()) + QLatin1Char(')');
    // UNIQUE (ID_ADHERENT, ID_ABONNEMENT) is the composite key the current-subscription foreign
    // key points to; money is REAL on SQLite and NUMERIC(8,2) on PostgreSQL.
    instructions << QStringLiteral(
                        "CREATE TABLE ABONNEMENT ("
                        "ID_ABONNEMENT INTEGER PRIMARY KEY, "
                        "ID_ADHERENT INTEGER NOT NULL REFERENCES ADHERENT (ID_ADHERENT), "
                        "TYPE_ABONNEMENT TEXT NOT NULL, ")
            + date("DATE_DEBUT", true) + QStringLiteral(", ") + date("DATE_FIN", true)
            + QStringLiteral(", SEANCES_RESTANTES INTEGER CHECK (SEANCES_RESTANTES >= 0), "
                             "MONTANT %1 NOT NULL, "
                             "CHECK (DATE_FIN >= DATE_DEBUT), "
                             "UNIQUE (ID_ADHERENT, ID_ABONNEMENT))")
                  .arg(sqlite ? QStringLiteral("REAL") : QStringLiteral("NUMERIC(8,2)"));
    instructions << QStringLiteral(
                        "CREATE TABLE VISITE ("
                        "ID_VISITE INTEGER PRIMARY KEY, "
                        "ID_ADHERENT INTEGER NOT NULL REFERENCES ADHERENT (ID_ADHERENT), ")
            + date("DATE_VISITE", true) + QStringLiteral(", ") + heure("HEURE_ARRIVEE", true)
            + QStringLiteral(", ") + heure("HEURE_DEPART", false)
            + QStringLiteral(", CHECK (HEURE_DEPART >= HEURE_ARRIVEE))");
    if (!sqlite)
        instructions << QStringLiteral("ALTER TABLE ADHERENT ADD ") + abonnementCourant;
    // Both child tables are indexed on ID_ADHERENT, their column referring to ADHERENT.
    instructions << QStringLiteral("CREATE INDEX VISITE_ADHERENT ON VISITE (ID_ADHERENT)")
                 << QStringLiteral("CREATE INDEX ABONNEMENT_ADHERENT ON ABONNEMENT (ID_ADHERENT)");
    return instructions;
}

bool ClubDonnees::contientSchema(const QSqlDatabase &base)
{
    if (dialecte(base) == QueryToSql::PostgreSQL) {
        // The table a statement naming ADHERENT would find, through the
        // search path: not one of another schema of the same database.
        QSqlQuery requete(base);
        // Unquoted names fold to lower case, so the table created as ADHERENT is adherent;
        // to_regclass gives NULL, not an error, when the name resolves to no table.
        return requete.exec(QStringLiteral("SELECT to_regclass('adherent') IS NOT NULL"))
            && requete.next() && requete.value(0).toBool();
    }
    const QStringList tables = base.tables(QSql::Tables);
    return std::any_of(tables.cbegin(), tables.cend(), [](const QString &table) {
        return table.compare(QLatin1String("ADHERENT"), Qt::CaseInsensitive) == 0;
    });
}

bool ClubDonnees::creerSchema(QSqlDatabase &base, QString *erreur)
{
    // Schema only, in its own transaction; annulee is never set, since ecrireSchema() does no
    // rollback of its own.
    return enTransaction(base, erreur, [&](QueryToSql::Dialecte dialecte, bool &) {
        return ecrireSchema(base, dialecte, erreur);
    });
}

ClubDonnees::Club ClubDonnees::genererEnMemoire(int adherents, quint32 graine,
                                                const QDate &aujourdhui)
{
    return Generateur(graine, aujourdhui).generer(adherents);
}

bool ClubDonnees::inserer(QSqlDatabase &base, const Club &club, QString *erreur)
{
    return enTransaction(base, erreur, [&](QueryToSql::Dialecte dialecte, bool &annulee) {
        return ecrireDonnees(base, dialecte, club, erreur, annulee);
    });
}

bool ClubDonnees::remplir(QSqlDatabase &base, const Club &club, QString *erreur)
{
    // Schema and data in one transaction, so a failure in either leaves neither: both engines roll
    // back CREATE TABLE with the rest.
    return enTransaction(base, erreur, [&](QueryToSql::Dialecte dialecte, bool &annulee) {
        return ecrireSchema(base, dialecte, erreur)
            && ecrireDonnees(base, dialecte, club, erreur, annulee);
    });
}

QVariant ClubDonnees::valeurDate(const QDate &date, QueryToSql::Dialecte dialecte)
{
    // PostgreSQL takes QDate values; SQLite takes ISO texts, which compare in date order. An
    // invalid date becomes a null of the same type.
    if (dialecte == QueryToSql::PostgreSQL)
        return date.isValid() ? QVariant(date) : QVariant(QMetaType::fromType<QDate>());
    return date.isValid() ? QVariant(date.toString(Qt::ISODate))
                          : QVariant(QMetaType::fromType<QString>());
}

QVariant ClubDonnees::valeurHeure(const QTime &heure, QueryToSql::Dialecte dialecte)
{
    if (dialecte == QueryToSql::PostgreSQL)
        return heure.isValid() ? QVariant(heure) : QVariant(QMetaType::fromType<QTime>());
    return heure.isValid() ? QVariant(heure.toString(QStringLiteral("HH:mm:ss")))
                           : QVariant(QMetaType::fromType<QString>());
}

QStringList ClubDonnees::typesAbonnement()
{
    QStringList liste;
    for (const char *type : sTypes)
        liste.append(texte(type));
    return liste;
}

QStringList ClubDonnees::activites()
{
    QStringList liste;
    for (const char *activite : sActivites)
        liste.append(texte(activite));
    return liste;
}

QStringList ClubDonnees::niveaux()
{
    QStringList liste;
    for (const char *niveau : sNiveaux)
        liste.append(texte(niveau));
    return liste;
}
