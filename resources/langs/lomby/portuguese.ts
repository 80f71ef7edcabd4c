<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Nenhuma pesquisa</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Limpar histórico</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>O Dorvu travou. Pedimos desculpas pelo transtorno.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>Enviando relatório de erro...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>Relatório de erro enviado.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>Relatório de erro</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>Enviar relatório</translation>
    </message>
</context>
</TS>
