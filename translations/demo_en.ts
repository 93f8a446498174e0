<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BaseClub</name>
    <message>
        <location filename="../demo/baseclub.cpp" line="41"/>
        <source>La description de la base commence par son pilote, QSQLITE ou QPSQL, suivi de « : » (par exemple QPSQL:host=/tmp;dbname=club).</source>
        <translation>The database description starts with its driver, QSQLITE or QPSQL, followed by “:” (for example QPSQL:host=/tmp;dbname=club).</translation>
    </message>
    <message>
        <location filename="../demo/baseclub.cpp" line="44"/>
        <source>Pilote de base inconnu : %1. Les recherches s&apos;écrivent pour QSQLITE et QPSQL.</source>
        <translation>Unknown database driver: %1. Searches are written for QSQLITE and QPSQL.</translation>
    </message>
    <message>
        <location filename="../demo/baseclub.cpp" line="59"/>
        <source>Chaque paramètre de la base s&apos;écrit clé=valeur, séparé du suivant par « ; ».</source>
        <translation>Each database parameter is written key=value, separated from the next one by “;”.</translation>
    </message>
    <message>
        <location filename="../demo/baseclub.cpp" line="65"/>
        <source>Le mot de passe ne s&apos;écrit pas dans la description de la base : donnez-le dans la variable d&apos;environnement %1.</source>
        <translation>The password does not belong in the database description: give it in the environment variable %1.</translation>
    </message>
    <message>
        <location filename="../demo/baseclub.cpp" line="69"/>
        <source>Le paramètre %1 est donné deux fois.</source>
        <translation>The parameter %1 is given twice.</translation>
    </message>
    <message>
        <location filename="../demo/baseclub.cpp" line="81"/>
        <source>Le port de la base doit être un nombre de 1 à 65535.</source>
        <translation>The database port must be a number from 1 to 65535.</translation>
    </message>
    <message>
        <location filename="../demo/baseclub.cpp" line="87"/>
        <source>Il manque le nom de la base : dbname=…</source>
        <translation>The database name is missing: dbname=…</translation>
    </message>
    <message>
        <location filename="../demo/baseclub.cpp" line="122"/>
        <source>Le pilote Qt SQL %1 n&apos;est pas installé.</source>
        <translation>The Qt SQL driver %1 is not installed.</translation>
    </message>
</context>
<context>
    <name>Demarrage</name>
    <message>
        <location filename="../demo/demarrage.cpp" line="141"/>
        <source>Recherches importées : %1</source>
        <translation>Searches imported: %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="142"/>
        <source>Recherches importées : %1, fichiers non importés : %2</source>
        <translation>Searches imported: %1, files not imported: %2</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="146"/>
        <source>Recherches d&apos;exemple installées</source>
        <translation>Sample searches installed</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="154"/>
        <source>Recherches avancées sur les adhérents d&apos;un club.</source>
        <translation>Advanced searches over the members of a club.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="157"/>
        <source>Le fichier des champs à utiliser.</source>
        <translation>The fields file to use.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="157"/>
        <location filename="../demo/demarrage.cpp" line="160"/>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="159"/>
        <source>Enregistre une image de la fenêtre (PNG) et quitte.</source>
        <translation>Saves a picture of the window (PNG) and quits.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="163"/>
        <source>scène</source>
        <translation>scene</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="163"/>
        <source>Ce que montre l&apos;image : ouverte, vide, nouvelle, dialogue ou resultats.</source>
        <translation>What the picture shows: ouverte, vide, nouvelle, dialogue or resultats.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="167"/>
        <source>La langue des textes : en ou fr (par défaut celle de l&apos;utilisateur).</source>
        <translation>The language of the texts: en or fr (by default the user&apos;s).</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="167"/>
        <source>langue</source>
        <translation>language</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="170"/>
        <source>La base du club, PILOTE:clé=valeur;… (par exemple QPSQL:host=/tmp;port=5432;dbname=club;user=club) ; le mot de passe vient de la variable d&apos;environnement %1.</source>
        <translation>The club&apos;s database, DRIVER:key=value;… (for example QPSQL:host=/tmp;port=5432;dbname=club;user=club); the password comes from the environment variable %1.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="174"/>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="177"/>
        <source>Le nom de ce poste dans les recherches qu&apos;il enregistre dans la base (par défaut le nom de la machine).</source>
        <translation>This desk&apos;s name in the searches it saves to the database (default: the machine&apos;s name).</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="179"/>
        <source>nom</source>
        <translation>name</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="182"/>
        <source>Range chaque fichier .qse du répertoire parmi les recherches, comme une nouvelle recherche ; les fichiers restent en place.</source>
        <translation>Stores every .qse file of the directory among the searches, as a new search; the files stay where they are.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="184"/>
        <source>répertoire</source>
        <translation>directory</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="197"/>
        <source>Argument inattendu : %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="206"/>
        <source>Scène inconnue : %1</source>
        <translation>Unknown scene: %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="212"/>
        <source>Langue inconnue : %1</source>
        <translation>Unknown language: %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="220"/>
        <source>Description de base invalide (--database) : %1</source>
        <translation>Invalid database description (--database): %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="226"/>
        <source>Le nom du poste (--poste) ne peut pas être vide.</source>
        <translation>The desk&apos;s name (--poste) cannot be empty.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="231"/>
        <source>Accueil</source>
        <translation>Front desk</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="234"/>
        <source>Le répertoire à importer (--importer) n&apos;existe pas : %1</source>
        <translation>The directory to import (--importer) does not exist: %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="281"/>
        <source>Traduction introuvable : %1</source>
        <translation>Translation not found: %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="312"/>
        <source>Le fichier ne définit aucun champ.</source>
        <translation>The file defines no field.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="315"/>
        <source>Fichier des champs</source>
        <translation>Fields file</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="316"/>
        <source>Le fichier des champs « %1 » ne peut pas être utilisé.

%2</source>
        <translation>The fields file “%1” cannot be used.

%2</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="353"/>
        <source>Répertoire des recherches</source>
        <translation>Searches directory</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="354"/>
        <source>Le répertoire des recherches « %1 » ne peut pas être créé.</source>
        <translation>The searches directory “%1” cannot be created.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="370"/>
        <location filename="../demo/demarrage.cpp" line="495"/>
        <source>Recherches d&apos;exemple</source>
        <translation>Sample searches</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="371"/>
        <location filename="../demo/demarrage.cpp" line="496"/>
        <source>Des recherches d&apos;exemple n&apos;ont pas pu être installées :
%1</source>
        <translation>Some sample searches could not be installed:
%1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="411"/>
        <location filename="../demo/demarrage.cpp" line="434"/>
        <source>Base du club</source>
        <translation>Club database</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="412"/>
        <source>La base du club « %1 » ne peut pas être utilisée.

%2</source>
        <translation>The club database “%1” cannot be used.

%2</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="435"/>
        <source>Les recherches ne peuvent pas être gardées dans la base du club « %1 ».

%2</source>
        <translation>The searches cannot be kept in the club database “%1”.

%2</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="476"/>
        <location filename="../demo/demarrage.cpp" line="486"/>
        <location filename="../demo/demarrage.cpp" line="551"/>
        <source>%1 : %2</source>
        <extracomment>A file that could not be imported, and why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="655"/>
        <source>Impossible d&apos;écrire l&apos;image %1</source>
        <translation>Cannot write the picture %1</translation>
    </message>
</context>
<context>
    <name>FenetreClub</name>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="29"/>
        <source>Club : recherches avancées</source>
        <translation>Club: advanced searches</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="47"/>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="48"/>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="52"/>
        <source>É&amp;dition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="55"/>
        <source>&amp;Champs</source>
        <translation>Fi&amp;elds</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="56"/>
        <source>&amp;Examiner un champ…</source>
        <translation>&amp;Examine a Field…</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="76"/>
        <source>Liste des recherches mise à jour</source>
        <translation>List of searches updated</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="131"/>
        <source>Aucune recherche</source>
        <translation>No search</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="134"/>
        <source>Nouvelle recherche</source>
        <translation>New search</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="137"/>
        <source>Recherche ouverte</source>
        <translation>Search open</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="140"/>
        <source>Recherche en lecture seule</source>
        <translation>Read-only search</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="143"/>
        <source>Recherche modifiée</source>
        <translation>Search modified</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="156"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="167"/>
        <source>Examiner un champ</source>
        <translation>Examine a Field</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="167"/>
        <source>Champ :</source>
        <translation>Field:</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="178"/>
        <source>Champ « %1 »</source>
        <translation>Field “%1”</translation>
    </message>
</context>
<context>
    <name>ModeleResultats</name>
    <message>
        <location filename="../demo/modeleresultats.cpp" line="77"/>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../demo/modeleresultats.cpp" line="77"/>
        <source>Non</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>RecherchesClub</name>
    <message>
        <location filename="../demo/demarrage.cpp" line="596"/>
        <location filename="../demo/recherchesclub.cpp" line="105"/>
        <source>Relance des abonnés absents</source>
        <translation>Absent subscribers to call</translation>
    </message>
    <message>
        <location filename="../demo/recherchesclub.cpp" line="106"/>
        <source>Abonnés majeurs à l&apos;année ou au trimestre qui ne viennent plus : à appeler avant la fin de leur abonnement.</source>
        <translation>Adult yearly or quarterly subscribers who no longer come: to call before their subscription ends.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="598"/>
        <location filename="../demo/recherchesclub.cpp" line="137"/>
        <source>Adhérents à relancer pour le certificat médical</source>
        <translation>Members to remind about the medical certificate</translation>
    </message>
    <message>
        <location filename="../demo/recherchesclub.cpp" line="138"/>
        <source>Adhérents dont l&apos;abonnement court et qui n&apos;ont pas remis de certificat médical de moins d&apos;un an.</source>
        <translation>Members whose subscription is running and who have not handed in a medical certificate less than a year old.</translation>
    </message>
    <message>
        <location filename="../demo/recherchesclub.cpp" line="155"/>
        <source>Nouveaux inscrits du mois</source>
        <translation>New members this month</translation>
    </message>
    <message>
        <location filename="../demo/recherchesclub.cpp" line="156"/>
        <source>Les adhérents inscrits depuis le début du mois, pour le mot d&apos;accueil et le premier rendez-vous avec un coach.</source>
        <translation>The members who joined since the beginning of the month, for the welcome note and the first appointment with a coach.</translation>
    </message>
    <message>
        <location filename="../demo/recherchesclub.cpp" line="176"/>
        <source>Seniors du matin en semaine</source>
        <translation>Seniors on weekday mornings</translation>
    </message>
    <message>
        <location filename="../demo/recherchesclub.cpp" line="177"/>
        <source>Adhérents de 65 ans et plus venus en semaine avant 10 heures. Recherche de l&apos;équipe de planning : à copier avec « Enregistrer Sous ».</source>
        <translation>Members aged 65 and over who came on weekdays before 10 a.m. A search of the planning team: copy it with “Save As”.</translation>
    </message>
    <message>
        <location filename="../demo/recherchesclub.cpp" line="269"/>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ResultatsClub</name>
    <message>
        <location filename="../demo/resultatsclub.cpp" line="243"/>
        <source>Recherche impossible : %1</source>
        <translation>Search not possible: %1</translation>
    </message>
    <message>
        <location filename="../demo/resultatsclub.cpp" line="245"/>
        <source>aucun adhérent</source>
        <translation>no members</translation>
    </message>
    <message>
        <location filename="../demo/resultatsclub.cpp" line="247"/>
        <source>1 adhérent</source>
        <translation>1 member</translation>
    </message>
    <message>
        <location filename="../demo/resultatsclub.cpp" line="249"/>
        <source>%L1 adhérents</source>
        <translation>%L1 members</translation>
    </message>
</context>
</TS>
