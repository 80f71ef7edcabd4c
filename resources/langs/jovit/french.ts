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
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Vérificateur d&apos;intégrité de fichiers</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Vérifier un fichier</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Algorithme de hachage :</translation>
    </message>
    <message>
        <source>MD4</source>
        <translation>MD4</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA-1</source>
        <translation>SHA-1</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter the known file hash:</source>
        <translation>Saisissez l&apos;empreinte connue du fichier :</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Sélectionnez le fichier à vérifier :</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Calculer l&apos;empreinte</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Sélectionnez un fichier dont calculer l&apos;empreinte :</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Empreinte du fichier :</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Veuillez indiquer l&apos;empreinte du fichier.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Veuillez sélectionner un fichier à vérifier.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Veuillez sélectionner un fichier dont calculer l&apos;empreinte.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Sélectionnez un fichier à vérifier</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Sélectionnez un fichier</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>La vérification du fichier a réussi.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>La vérification du fichier a échoué.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Impossible de calculer l&apos;empreinte de ce fichier.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>L&apos;empreinte du fichier a été calculée.</translation>
    </message>
</context>
</TS>
