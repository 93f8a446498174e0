<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Demarrage</name>
    <message>
        <location filename="../demo/demarrage.cpp" line="121"/>
        <source>Recherches d&apos;exemple installées</source>
        <translation>Sample searches installed</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="129"/>
        <source>Recherches avancées sur les adhérents d&apos;un club.</source>
        <translation>Advanced searches over the members of a club.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="132"/>
        <source>Le fichier des champs à utiliser.</source>
        <translation>The fields file to use.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="132"/>
        <location filename="../demo/demarrage.cpp" line="135"/>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="134"/>
        <source>Enregistre une image de la fenêtre (PNG) et quitte.</source>
        <translation>Saves a picture of the window (PNG) and quits.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="137"/>
        <source>Ce que montre l&apos;image : ouverte, vide, nouvelle ou dialogue.</source>
        <translation>What the picture shows: ouverte, vide, nouvelle or dialogue.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="138"/>
        <source>scène</source>
        <translation>scene</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="141"/>
        <source>La langue des textes : en ou fr (par défaut celle de l&apos;utilisateur).</source>
        <translation>The language of the texts: en or fr (by default the user&apos;s).</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="141"/>
        <source>langue</source>
        <translation>language</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="154"/>
        <source>Argument inattendu : %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="162"/>
        <source>Scène inconnue : %1</source>
        <translation>Unknown scene: %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="168"/>
        <source>Langue inconnue : %1</source>
        <translation>Unknown language: %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="214"/>
        <source>Traduction introuvable : %1</source>
        <translation>Translation not found: %1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="245"/>
        <source>Le fichier ne définit aucun champ.</source>
        <translation>The file defines no field.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="248"/>
        <source>Fichier des champs</source>
        <translation>Fields file</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="249"/>
        <source>Le fichier des champs « %1 » ne peut pas être utilisé.

%2</source>
        <translation>The fields file “%1” cannot be used.

%2</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="278"/>
        <source>Répertoire des recherches</source>
        <translation>Searches directory</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="279"/>
        <source>Le répertoire des recherches « %1 » ne peut pas être créé.</source>
        <translation>The searches directory “%1” cannot be created.</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="295"/>
        <source>Recherches d&apos;exemple</source>
        <translation>Sample searches</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="296"/>
        <source>Des recherches d&apos;exemple n&apos;ont pas pu être installées :
%1</source>
        <translation>Some sample searches could not be installed:
%1</translation>
    </message>
    <message>
        <location filename="../demo/demarrage.cpp" line="393"/>
        <source>Impossible d&apos;écrire l&apos;image %1</source>
        <translation>Cannot write the picture %1</translation>
    </message>
</context>
<context>
    <name>FenetreClub</name>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="26"/>
        <source>Club : recherches avancées</source>
        <translation>Club: advanced searches</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="35"/>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="36"/>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="38"/>
        <source>&amp;Champs</source>
        <translation>Fi&amp;elds</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="39"/>
        <source>&amp;Examiner un champ…</source>
        <translation>&amp;Examine a Field…</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="54"/>
        <source>Liste des recherches mise à jour</source>
        <translation>List of searches updated</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="84"/>
        <source>Aucune recherche</source>
        <translation>No search</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="87"/>
        <source>Nouvelle recherche</source>
        <translation>New search</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="90"/>
        <source>Recherche ouverte</source>
        <translation>Search open</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="93"/>
        <source>Recherche en lecture seule</source>
        <translation>Read-only search</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="96"/>
        <source>Recherche modifiée</source>
        <translation>Search modified</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="109"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="120"/>
        <source>Examiner un champ</source>
        <translation>Examine a Field</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="120"/>
        <source>Champ :</source>
        <translation>Field:</translation>
    </message>
    <message>
        <location filename="../demo/fenetreclub.cpp" line="131"/>
        <source>Champ « %1 »</source>
        <translation>Field “%1”</translation>
    </message>
</context>
<context>
    <name>RecherchesClub</name>
    <message>
        <location filename="../demo/demarrage.cpp" line="341"/>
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
        <location filename="../demo/recherchesclub.cpp" line="263"/>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
