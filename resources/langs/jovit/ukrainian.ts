<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Немає історії пошуку</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Очистити історію пошуку</translation>
    </message>
</context>
<context>
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Перевірка цілісності файлів</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Перевірити файл</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Алгоритм хешу:</translation>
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
        <translation>Введіть відомий хеш файлу:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Файл для перевірки:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Обчислити хеш</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Файл для обчислення хешу:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Хеш файлу:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Вкажіть хеш файлу.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Виберіть файл для перевірки.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Виберіть файл для обчислення хешу.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Виберіть файл для перевірки</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Виберіть файл</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Не вдається відкрити вибраний файл.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Перевірку файлу пройдено.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Перевірка файлу не пройдена.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Не вдалося обчислити хеш файлу.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Хеш файлу обчислено.</translation>
    </message>
</context>
</TS>
