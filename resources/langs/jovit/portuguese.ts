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
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Verificador de integridade</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>Verificar arquivo</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Algoritmo de hash:</translation>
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
        <translation>Hash conhecido do arquivo:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Arquivo a verificar:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Calcular hash</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Arquivo para calcular o hash:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Hash do arquivo:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Informe o hash do arquivo.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Escolha um arquivo a verificar.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Escolha um arquivo para calcular o hash.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Escolher arquivo a verificar</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Escolher arquivo</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Não é possível abrir o arquivo escolhido.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Verificação bem-sucedida.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Verificação falhou.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Falha ao calcular o hash deste arquivo.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Hash calculado.</translation>
    </message>
</context>
</TS>
