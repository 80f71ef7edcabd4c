<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Нет истории поиска</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Очистить историю поиска</translation>
    </message>
</context>
<context>
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Проверка целостности файлов</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Проверить файл</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Алгоритм хеша:</translation>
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
        <translation>Известный хеш файла:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Файл для проверки:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Вычислить хеш</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Файл для вычисления хеша:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Хеш файла:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Укажите хеш файла.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Выберите файл для проверки.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Выберите файл для вычисления хеша.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Выберите файл для проверки</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Не удаётся открыть выбранный файл.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Проверка пройдена.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Проверка не пройдена.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Не удалось вычислить хеш файла.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Хеш вычислен.</translation>
    </message>
</context>
</TS>
