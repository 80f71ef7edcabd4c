<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Brak wyszukiwań</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Wyczyść historię wyszukiwania</translation>
    </message>
</context>
<context>
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Weryfikator integralności plików</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Weryfikuj plik</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Algorytm skrótu:</translation>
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
        <translation>Podaj znany skrót pliku:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Plik do weryfikacji:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Weryfikuj</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Oblicz skrót</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Plik do obliczenia skrótu:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Skrót pliku:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Podaj skrót pliku.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Wybierz plik do weryfikacji.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Wybierz plik do obliczenia skrótu.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Wybierz plik do weryfikacji</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Nie można otworzyć wybranego pliku.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Weryfikacja pliku powiodła się.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Weryfikacja pliku nie powiodła się.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Nie można obliczyć skrótu pliku.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Skrót pliku został obliczony.</translation>
    </message>
</context>
</TS>
