<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Aucune recherche</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu s&apos;est arrêté de manière inattendue. Veuillez nous excuser pour la gêne occasionnée.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Envoi du rapport d&apos;erreur...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Le rapport d&apos;erreur a été envoyé.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Rapport de plantage</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Envoyer le rapport</translation>
    </message>
</context>
</TS>
