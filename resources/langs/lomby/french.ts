<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu s'est arrêté de manière inattendue. Veuillez nous excuser pour la gêne occasionnée.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Envoi du rapport d'erreur...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Le rapport d'erreur a été envoyé.</translation>
    </message>
</context>
</TS>
