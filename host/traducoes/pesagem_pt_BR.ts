<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado depois de &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>pesagem::CapturaBalanca</name>
    <message>
        <source>não é um arquivo de captura da balança (a primeira linha deveria ser &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linha %1 da captura não é &quot;milissegundos&lt;TAB&gt;bytes&quot; em ordem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não foi possível ler a captura %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::ConexaoBalanca</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação &quot;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estação %1, empresa %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parâmetros do Terminal não encontrados em PARAMETRO_BALANCA (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma balança padrão em PARAMETRO_BALANCA_ITEM (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARAMETRO_BALANCA_ITEM.IP vazio: a balança TCP não tem endereço (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARAMETRO_BALANCA_ITEM.IP_PORTA = %1 não é uma porta TCP (1 a 65535) (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::ControladorPesagemAbate</name>
    <message>
        <source>Atenção! O lado %1 da sequência %2 foi gravado, mas a etiqueta não foi impressa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sequência %1 lado %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impressora %1 respondendo de novo; reimprima as etiquetas de: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco de dados ocupado por outro processo (%1); a pesagem continua quando ele for liberado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco de dados liberado. A pesagem do %1 não foi gravada; a carcaça é pesada novamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco de dados ocupado por outro processo durante a gravação do lado %1 da sequência %2; nada foi gravado. A pesagem continua quando ele for liberado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida (%1); tentando reconectar. A pesagem continua quando ela voltar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexão com o banco de dados restabelecida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lado %1 da sequência %2 (%3 kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pesagem do %1 foi gravada antes da queda da conexão.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pesagem do %1 não foi gravada: a conexão com o banco de dados caiu antes de concluí-la. Pese esta carcaça novamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida durante a gravação do lado %1 da sequência %2; ao reconectar a estação diz se ela foi gravada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aguardando Pesagem..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estabilizando Peso..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmando Pesagem..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operação não permitida! É necessário informar modo de classificação antes do abate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parâmetros do Terminal não encontrado para esssa estação (%1) e Empresa (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>É Necessário parametrizar a estação de trabalho como balança genérica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja estornar a ultima pesagem?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Não foi possível localizar pesagens realizadas por esta Estação de Trabalho ou não foi realizada nenhuma pesagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Não foi Localizado a Classificação de Pesagem!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classificação não encontrada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Utilizado para pesagem DIF!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Problemas ao relacionar o peso com a sequencia do abate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Problemas ao registrar peso desta carcaça!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registro de abate da sequência %1 não encontrado; nada foi gravado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O lado %1 da sequência %2 já foi pesado em outra estação; nada foi gravado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso miníno inválido para está espécie!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registro de abate não encontrado ou já pesado; nada foi gravado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumo do Lote %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O peso vai para o lado %1 da sequência %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum lado pesado por esta estação desde que a tela abriu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta estação não imprime etiqueta na pesagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum layout de etiqueta definido para a pesagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote %1 · Sequência %2 · Banda %3 · Layout %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O layout %1 não gerou etiqueta para este lado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impressora %1 falhou; %2 lado(s) sem etiqueta para reimprimir, o último: %3</source>
        <translation></translation>
    </message>
    <message>
        <source>A pesagem está em andamento. Sair mesmo assim?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disco cheio: o banco de dados não tem espaço para gravar (%1); a pesagem continua quando houver espaço.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Há espaço no disco de novo. A pesagem do %1 não foi gravada; a carcaça é pesada novamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disco cheio: não há espaço para gravar o lado %1 da sequência %2 no banco de dados (%3); nada foi gravado. A pesagem continua quando houver espaço.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::DeteccaoLayout</name>
    <message>
        <source>a captura não tem um peso estável acima de zero: coloque uma carcaça ou um peso conhecido na balança e capture de novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>os dígitos não dizem onde fica a vírgula (%1 pode ser %2): coloque um peso conhecido na balança, capture de novo e diga qual com --known-weight KG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qualquer valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ou </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o peso não mudou durante a captura: capture enquanto uma carcaça entra e sai da balança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variável</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>respostas Tru-Test: início %1, %2 caracteres, %3 decimais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>início %1, %2 caracteres, peso na posição %3 com %4 dígitos e %5 decimais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, número da pesagem na posição %1 (%2 com o branco)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, estável com &apos;%1&apos; na posição %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, estável por repetição (%1 leituras iguais)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, zerada com &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, termina com %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a estação não consegue ler este formato: a marca de movimento está na posição %1 em mais de um caractere (parado %2; em movimento %3), e nenhum bit desse byte acompanha o movimento; configure o indicador para um formato com um caractere ou um bit de estabilidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nenhuma leitura estável da captura mostra o peso conhecido %1 kg: confira o peso e capture de novo com ele na balança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>com o ponto decimal dos quadros o peso estável lê %1 kg, que não é peso de carcaça: o campo do peso não é este; capture com uma carcaça na balança ou diga o peso com --known-weight KG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>com este início a estação corta só %1% dos quadros da captura: o caractere %2 não está em todos os quadros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 com o bit 0x%2 do byte na posição %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>em movimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estável</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a estação não consegue ler este formato: as linhas têm de %1 a %2 caracteres, conforme o peso, e a estação só corta quadros de tamanho fixo; configure o indicador para um formato de campos de tamanho fixo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::DialogoPreviaEtiqueta</name>
    <message>
        <source>Prévia da Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos os comandos da etiqueta foram desenhados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandos não desenhados: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::EcoTraceEstacao</name>
    <message>
        <source>Enviando à rastreabilidade: %1 evento(s) pendente(s)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integração ECOTRACE não cadastrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pendente(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 a reenviar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::EstadoLigacao</name>
    <message>
        <source>parada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conectada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sem dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desconectada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aguardando resposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 desde %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 mudanças desde a linha anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impressora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rastreabilidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banco de dados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::IndicadorLigacoes</name>
    <message>
        <source>IMPRESSORA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: CONECTADA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: SEM DADOS há %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: AGUARDANDO RESPOSTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: DESCONECTADA há %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: PARADA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANÇA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BANCO DE DADOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RASTREABILIDADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligação: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::InterfaceUsuarioTexto</name>
    <message>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::NomeEstacao</name>
    <message>
        <source>o nome da estação está vazio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o nome da estação não pode ter &quot;?&quot; nem &quot;ÿ&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem menos de 4 caracteres: a estação se chama pela variável ClientName quando ela tem 4 caracteres ou mais, senão pelo nome do computador (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o nome da estação não pode ter caracteres de controle (quebra de linha, tabulação)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o nome da estação tem %1 caracteres; cabem %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::PreviaEtiqueta</name>
    <message>
        <source>O layout não gerou etiqueta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Layout %1: %n etiqueta(s), tudo desenhado</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Layout %1: comandos não desenhados:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::PreviaZpl</name>
    <message>
        <source>fora do código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dígito verificador UCC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::ServicoMetricas</name>
    <message>
        <source>métricas em http://%1/metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>métricas desligadas: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::TAplicacao</name>
    <message>
        <source>Aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::TBalanca</name>
    <message>
        <source>fim errado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadro longo demais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadro curto demais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadro incompleto: o seguinte começou dentro dele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>campo de peso inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>campo transbordado: passa do fim do quadro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::TF_PesagemAbateNovo</name>
    <message>
        <source>&amp;Iniciar Pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parar Pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carcaças Classificadas e não Pesadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carcaças Classificadas e Pesadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faixa Peso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graxaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KG/CB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@/CB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumo do Dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar Pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Estornar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estornar Ultima Pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma carcaça aguardando pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próxima: Lote %1 · Sequência %2 · Banda %3 · %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: totais %2, pesadas %3, graxaria %4, restantes %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumo do Dia: totais %1, pesadas %2, graxaria %3, restantes %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERRO: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gravado: lote %1 sequência %2 banda %3 peso %4 kg carcaça %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tela: %1 (%2x%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem da tela em %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rastreabilidade: %1 evento(s) pendente(s), %2 falharam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rastreabilidade: fila de saída ilegível: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rastreabilidade: falhou em todas as tentativas: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prévia da E&amp;tiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A etiqueta do último lado pesado, como foi impressa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sem etiqueta, para reimprimir: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum lote acompanhado para o extrato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem operador o extrato vai para a pasta da configuração (reports/folder), que não está definida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrato do lote %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrato do lote %1 gravado em %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtrato do Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grava o extrato do lote acompanhado (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Período:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há impressora instalada; o relatório foi gravado em %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::TImprimeEtqClass</name>
    <message>
        <source>impressora sem resposta desde %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total parametros: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Porta Impressora#1 não informada nos parâmetros da Estação de Trabalho %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Porta Impressora#2 não informada nos parâmetros da Estação de Trabalho %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>É necessário informar o layout de etiqueta na aba &quot;Classificação Final&quot; no programa &quot;Parâmetros Compra de Gado&quot; !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Layout (%1) parametrizado na aba &quot;Classificação Final&quot; no programa &quot;Parâmetros Compra de Gado&quot;, está &quot;Inativo&quot; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lado(s) sem etiqueta, o último: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A consulta do Layout Etiqueta (%1) não retornou nenhuma linha; nenhuma etiqueta impressa. Parâmetros: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O servidor de nomes não respondeu a tempo: o endereço da impressora %1 não foi encontrado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::db::Configuracao</name>
    <message>
        <source>O arquivo de configuração indicado em PESAGEM_CONFIG não existe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de configuração %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: seção desconhecida [%2] (a conhecida mais próxima é [%3])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: chave desconhecida %2 (a conhecida mais próxima é %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de configuração %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 não é texto (UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ele só pode ser lido pelo grupo pesagem. Indique outro arquivo de configuração em PESAGEM_CONFIG (PESAGEM_CONFIG=/dev/null: nenhum, só o ambiente e os padrões), ou entre no grupo (como root: adduser %1 pesagem; vale na próxima sessão).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::db::Esquema</name>
    <message>
        <source>O banco de dados %1 não tem o esquema da planta. Crie-o com: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O banco de dados %1 está na versão %2 do esquema, mais antiga que a deste programa (%3). Atualize-o com: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O banco de dados %1 está na versão %2 do esquema, mais nova que a deste programa (%3). Atualize o programa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::db::UrlBanco</name>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; não indica o arquivo SQLite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco inválido: a senha não pode vir no endereço; use a configuração ou PGPASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; não indica o banco de dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: endereço IPv6 sem ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; tem um servidor sem nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: porta inválida em &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: opção desconhecida &quot;%2&quot; (valem target_session_attrs, sslmode, sslrootcert, sslcrl, sslcert, sslkey, connect_timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: valor inválido para %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; (use sqlite:CAMINHO ou postgresql://usuario@host:porta[,host2:porta2]/banco)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::metricas::EnderecoMetricas</name>
    <message>
        <source>endereço de métricas inválido: %1 (use [ENDEREÇO-IPV6]:PORTA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>endereço de métricas inválido: %1 (um endereço IPv6 vai entre colchetes: [::1]:9464)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>endereço de métricas inválido: %1 (use PORTA ou ENDEREÇO:PORTA, com a porta de 0 a 65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>endereço de métricas inválido: %1 (falta o endereço antes da porta)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::metricas::ServidorMetricas</name>
    <message>
        <source>não foi possível escutar em %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::programa::Textos</name>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uso: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opções:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco: sqlite:CAMINHO ou postgresql://usuario@host:porta/banco (padrão: o configurado).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acrescenta a planta de demonstração e um dia de abate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animais da sequência de abate do dia (padrão 200).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semente do dia de demonstração (padrão 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data do abate (padrão: hoje).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAAA-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da estação da balança (padrão: o nome desta máquina).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta TCP da balança da estação (padrão 4001).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta TCP da impressora de etiquetas da estação (padrão 9100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta do serviço de rastreabilidade da demonstração em 127.0.0.1 (padrão 4002); a senha da API vem de PESAGEM_DEMO_TRACE_PASSWORD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço do banco da planta (padrão: o configurado).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa da sessão (padrão 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idioma: 1 português, 2 espanhol, 3 inglês (padrão: o do ambiente, pelas variáveis LC_ALL, LC_MESSAGES ou LANG; português quando não é um dos três).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abre a tela sem modo modal; o programa termina quando ela fecha.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem operador: sem tela gráfica, caixas e formulários na saída de erros (respondidos com OK ou Não), pesagem iniciada ao abrir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem operador: fecha a tela depois de N lados gravados (saída 0; 4 se não chegar a N).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sem operador: termina depois de S segundos, o que a estação estiver fazendo (saída 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grava a imagem da tela (PNG) depois de alguns lados pesados do dia de demonstração, numa planta temporária com o simulador de balança, sem operador; com --language, no idioma pedido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com --screenshot: tamanho da tela (padrão 1366x768).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LxA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa cujas credenciais da API são usadas (padrão 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data do abate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classificacao, correlacao, codigos-barras: só este lote, pelo número ou como o serviço o conhece (ordem de compra-sequência, como 812-3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>consulta-sequencial: número da sequência de abate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>consulta-sequencial: banda, 1 (A) ou 2 (B); outro valor é recusado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reenviar-pesos: só mostra o que seria enviado. Nas outras operações é recusada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesagem-abate rastreabilidade OPERAÇÃO [opções]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executa uma operação do serviço de rastreabilidade com o cadastro da API ECOTRACE e os dados do banco da planta; mostra o que foi enviado e o que voltou (do log de integração) e termina com 1 quando a operação falha. Operações: escala-abate --date D (a escala do dia, um objeto por lote); classificacao --date D [--lot NUMERO] (um pedido por lado pesado); correlacao --date D [--lot NUMERO] (um pedido por lote); codigos-barras --date D [--lot NUMERO] (pede o código de barras de cada lado pesado e o grava); consulta-sequencial --date D --sequence N --side S; cancela-peso-morto; reenviar-pesos --date D [--dry-run] (manda de novo, como peso de resgate e com o peso gravado agora, cada lado ainda pesado do dia cujo último evento na fila de saída é um relatório de peso que falhou em todas as tentativas; uma linha por lado e um resumo); pendentes [--date D] (os eventos da fila de saída ainda por enviar ou que falharam, de todas as estações, do dia ou de todos os dias; não envia nada). Uma opção que a operação não usa, ou um valor inválido, é recusada com a saída 2, antes de qualquer envio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesagem-abate init-db [opções]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cria o esquema do banco da planta ou o atualiza numa transação; --demo acrescenta um dia de abate de demonstração.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesagem-abate run [opções]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abre a tela de pesagem da estação no banco da planta (criado antes com init-db).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesagem-abate: a estação de pesagem de carcaças da linha de abate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pertence a %2:%3 com as permissões %4, e o usuário %5 precisa ler e gravar o arquivo da planta e a sua pasta (onde ficam o diário e as sequências). Ajuste o dono ou as permissões (chown, chmod) ou rode a estação como o dono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outro processo mantém o arquivo da planta travado; espere que ele termine (fuser %1 diz qual).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O banco de dados %1 não existe. Crie-o com: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O banco de dados %1 não pôde ser aberto como banco da planta: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confira o endereço; para criar um banco novo da planta: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A biblioteca %1 não tem a função %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biblioteca da estação não encontrada: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível carregar a biblioteca da estação: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária da captura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O simulador de balança não iniciou: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--animals precisa de um número inteiro positivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed precisa de um número inteiro não negativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale-port precisa de uma porta entre 1 e 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--printer-port precisa de uma porta entre 1 e 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--date precisa de uma data AAAA-MM-DD válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--trace-port precisa de uma porta entre 1 e 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aviso: a estação %1 lê a mesma balança que %2; cada estação precisa da sua (--scale-port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comando desconhecido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--date precisa de uma data AAAA-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 não vale para %2 (só reenviar-pesos tem --dry-run; nada foi enviado)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 não vale para %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 precisa de --%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--side precisa de 1 (banda A) ou 2 (banda B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 precisa de um número inteiro positivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O lote %1 não existe em %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum lado pesado nessa data e lote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum lado pesado nessa data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum lote abatido nessa data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A operação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diga uma operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uma operação só, não %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operação desconhecida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--company precisa de um número inteiro positivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--language precisa de 1, 2 ou 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--stop-after precisa de um número inteiro não negativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--time-limit precisa de um número inteiro não negativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--stop-after e --time-limit valem só com --unattended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size precisa de LARGURAxALTURA, como 1366x768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screenshot usa uma planta de demonstração própria, sem operador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não há tela gráfica (DISPLAY e WAYLAND_DISPLAY vazias); a estação precisa de uma sessão gráfica para mostrar a tela de pesagem, ou de --unattended para pesar sem operador.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesagem-abate config check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra a configuração em vigor, de onde veio cada valor (o arquivo, a variável de ambiente ou o padrão) com as senhas mascaradas, e o que está errado nela (saída 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>station/codepage: página de código desconhecida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diga check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivos lidos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(vazia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>******** (definida)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(vazio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>padrão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração em ordem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O servidor PostgreSQL em %1 não responde: confira se ele está rodando (systemctl status postgresql) e se o endereço e a porta estão certos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa da estação (padrão 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estação de trabalho cujos parâmetros valem (padrão: o nome desta máquina).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monitor: grava os bytes recebidos, com a hora de chegada, neste arquivo. detectar: lê os bytes deste arquivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monitor: termina depois de S segundos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monitor: termina depois de N quadros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>detectar: escuta a ligação da estação por S segundos em vez de ler uma captura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>detectar: o peso (kg) que a balança mostrava estável durante a captura; decide as casas decimais.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>detectar: o candidato a mostrar em detalhe e gravar (padrão 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>detectar: mostra a mudança e grava o candidato nos parâmetros da estação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesagem-abate balanca monitor|detectar [opções]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para comissionar a balança da estação. monitor abre a ligação da estação (serial ou TCP, como a tela de pesagem) e mostra ao vivo os bytes recebidos, com os caracteres de controle visíveis, cada quadro que o leitor da estação corta e o que lê dele (peso, estabilidade, zero), quadros por segundo e o tempo desde o anterior; --capture guarda os bytes para detectar e para o --replay do simulador de balança. detectar acha os leiautes de quadro que explicam uma captura (--capture) ou o que a ligação recebe (--listen), do melhor para o pior, mostra como a estação leria os quadros com cada um e, com --apply, mostra a mudança e grava o escolhido nos parâmetros da estação. Saída 1 quando não decide (diz o que falta), 2 para opções erradas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número do layout de etiqueta (LAYOUT_EXP).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequência de abate do lado (padrão: o último lado pesado).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banda do lado: A ou B (padrão A).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A|B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data do abate da sequência (padrão: hoje).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grava a imagem da etiqueta neste arquivo PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolução da impressora: 203, 300 ou 600 (padrão: a da estação, RESOLUCAO_IMPRESSORA_ZEBRA).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesagem-abate etiqueta previa --layout N [opções] --png ARQUIVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prévia de uma etiqueta sem impressora: preenche o layout para um lado pesado (ou, quando o lado ainda não foi pesado, para um peso de demonstração numa transação desfeita no fim) exatamente como a estação, e desenha o ZPL na resolução da impressora: textos, blocos, caixas e linhas, Code 128, EAN-13 e QR. Os comandos que não sabe desenhar são listados. Um layout de registros mostra as suas linhas com os bytes na página de código da planta. Nada é impresso, nem marcado como usado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--company precisa de um número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A estação %1 não tem parâmetros em PARAMETRO_BALANCA para a empresa %2; diga outra com --station NOME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estável</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>instável</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seconds precisa de um número de segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--frames precisa de um número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar a captura %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estação %1, empresa %2: balança em %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadro configurado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravando os bytes recebidos em %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 quadros/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- quadros/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>primeiro quadro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms desde o anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nenhum quadro há %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 quadros em %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… mais %1 trechos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não lido</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>(%n quadro(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(nulo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A estação %1 não tem balança padrão em PARAMETRO_BALANCA_ITEM, e %2 só existe lá: cadastre a balança da estação e aplique de novo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--known-weight precisa do peso em kg, como 250.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--choice precisa do número de um candidato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diga --capture ARQUIVO ou --listen SEGUNDOS (um dos dois)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--listen precisa de um número de segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escutando %1 por %2 s…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captura de %1: %2 bytes em %3 leituras, %4 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>origem desconhecida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum leiaute de quadro explica estes bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nada se repete como quadros de tamanho fixo: capture por mais tempo, com uma carcaça entrando e saindo da balança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Candidatos, o melhor primeiro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pontuação %1; a estação lê %2 de %3 quadros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--choice %1: há só %2 candidatos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para gravar o candidato %1 nos parâmetros da estação: repita com --apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o candidato %1 não está decidido; nada foi gravado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parâmetros da estação %1, empresa %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (igual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nada a mudar: a estação já lê este leiaute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Gravado (%n coluna(s)). Com os parâmetros gravados a estação lê %1 de %2 quadros da captura.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>diga monitor ou detectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--kill-sequence precisa de um número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--side precisa de A ou B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há sequência de abate %1 em %2 para a empresa %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sequência %1, banda %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--side e --date valem com --kill-sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum lado pesado na planta: diga qual com --kill-sequence S --side A|B (um lado ainda não pesado sai com %1 kg de demonstração).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o último lado pesado: sequência %1, banda %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (ainda não pesado: peso de demonstração %1 kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diga o layout com --layout N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--layout precisa do número do layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dpi precisa de 203, 300 ou 600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O layout %1 não existe em LAYOUT_EXP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout %1 (%2, %3) para %4; estação %5, %6 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>template ZPL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>registros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O layout %1 não gerou etiqueta para este lado (veja as mensagens acima).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto enviado direto à impressora (bytes fora do ASCII como &lt;xHH&gt;):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linhas da etiqueta (bytes fora do ASCII na página de código %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n etiqueta(s) de %1 x %2 pontos</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Comandos não desenhados: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagem gravada em %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diga previa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a captura está vazia: confira a ligação com balanca monitor (um indicador Tru-Test só responde quando perguntado: capture com --poll) e capture de novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--poll vale com monitor ou com detectar --listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não foi possível executar %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pergunta o peso ({RW}) como a estação pergunta a um indicador Tru-Test, que só responde quando perguntado, a cada SLEEP ms (50 sem SLEEP); também numa ligação TCP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monitor: mostra o mesmo numa janela em vez do terminal (precisa de uma tela).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagem da janela gravada em %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--window precisa de uma tela (DISPLAY ou WAYLAND_DISPLAY); numa sessão sem tela, como por ssh, rode sem --window e o monitor escreve no terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor da balança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aguardando o primeiro quadro…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 | %2 quadros | %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>último quadro há %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nenhum quadro em %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não lido: o peso e a estabilidade anteriores ficam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kg | %2 | zero %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadro | %1 | %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 não existe ou não pode ser lido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 não é um certificado (PEM)</source>
        <translation></translation>
    </message>
    <message>
        <source>argumento que nenhuma opção recebe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 foi dada mais de uma vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o argumento %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é texto UTF-8: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size vale só com --screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a estação %1 não existe na empresa %2 (estações: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     pesagem-abate --version          a versão do programa
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>biblioteca %1 (%2), banco %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O serviço de demonstração lê a senha da planta: pesagem-abate-servico-rastreabilidade --plant --database %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recusado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recusado (%1): o peso e a estabilidade anteriores ficam</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recusado(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Serve as métricas da estação no formato do Prometheus em http://ENDEREÇO:PORTA/metrics e a sua saúde em /healthz (200 com a tela aberta, 503 e o motivo com o banco perdido). Só a porta: em 127.0.0.1; 0.0.0.0:PORTA para a rede; porta 0: uma livre, dita na saída. Vale sobre a configuração metrics/listen (padrão: desligado).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENDEREÇO:PORTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O dia (padrão: hoje, pelo relógio do banco).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesagem-abate estado [--database URL] [--date D]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra cada estação de trabalho da planta que pesou no dia ou está rodando, como ela se anunciou por último (cada estação aberta grava o seu sinal de vida a cada poucos segundos): desde quando roda, os lados gravados no dia e o último, com a hora; as ligações com a balança, o banco, a impressora e a rastreabilidade; os eventos da sua fila de rastreabilidade pendentes e os do dia que falharam. Uma estação sem sinal há mais de um minuto é marcada SEM SINAL; uma cuja tela fechou, encerrada. Saída 1 quando o banco não pode ser lido, 2 para opções erradas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração: /etc/pesagem-abate/pesagem-abate.conf, depois o arquivo do usuário $XDG_CONFIG_HOME/pesagem-abate/pesagem-abate.conf (padrão ~/.config) sobre ele (INI); as variáveis PESAGEM_DATABASE, PESAGEM_DB_PASSWORD (ou PGPASSWORD), PESAGEM_ROLE, PESAGEM_ROLE_PASSWORD, PESAGEM_CODEPAGE, PESAGEM_PRINTER_PORTS, PESAGEM_TRACE_CA_FILE e PESAGEM_METRICS valem sobre os arquivos; $PESAGEM_CONFIG, quando definida, é o único arquivo lido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conectada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCONECTADA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEM DADOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aguardando resposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empresa %1, versão %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encerrada às %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEM SINAL há %1 (último sinal às %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rodando desde %1, último sinal às %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lados no dia: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>último: lote %1, sequência %2, lado %3, %4 kg às %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impressora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rastreabilidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 desde %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligações: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fila de rastreabilidade: %1 pendente(s), %2 falharam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argumento a mais: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estações em %1 (agora %2, %3):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nenhuma estação pesou nem está rodando neste dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--metrics precisa de PORTA ou ENDEREÇO:PORTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monitor --window: o peso mínimo de um lado no gráfico do peso (padrão 10 kg, o da estação quando a espécie não tem outro); a estação confirmaria o primeiro peso estável acima dele depois de a balança ter ficado abaixo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lote: o número do lote (LOTE_ABATE.NUMERO_LOTE).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUMERO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lote: a data do abate do lote (padrão: o mais recente com esse número). dia: o dia (padrão: hoje).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa (padrão 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grava as páginas A4 neste arquivo PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grava os lados pesados e estornados neste arquivo CSV (RFC 4180, UTF-8, ponto decimal; colunas data, lote, sequencia, lado, peso, classe, estacao, hora, estornado).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesagem-abate relatorio lote --lot NUMERO [--date D] --pdf ARQUIVO [--csv ARQUIVO]
     pesagem-abate relatorio dia [--date D] --pdf ARQUIVO [--csv ARQUIVO]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lote: o extrato do lote para o pecuarista: empresa, pecuarista, ordem de compra, lote e data do abate, cabeças; uma linha por sequência de abate com os pesos dos lados A e B, o total da carcaça, a classe, a tipificação e o destino; lados estornados marcados (o estorno é conhecido pela fila de saída da rastreabilidade) e lados a pesar contados; os totais e a distribuição por classe, os mesmos números do resumo do lote da tela de pesagem. dia: uma página por linha de produção com os lotes e os seus totais, o peso das carcaças por grupo de espécie, os lados por hora e estação, as classes, os estornos e a fila de saída da rastreabilidade. Saída 1 quando o lote não existe ou o arquivo não pode ser gravado, 2 para opções erradas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uso: pesagem-abate init-db [opções]   cria ou atualiza o banco da planta
     pesagem-abate run [opções]       abre a tela de pesagem da estação
     pesagem-abate run --screenshot ARQUIVO.png [--size LxA] [--language N]
                                      imagem da tela com o dia de demonstração
     pesagem-abate rastreabilidade OPERAÇÃO [opções]
                                      uma operação do serviço de rastreabilidade
     pesagem-abate estado [--date D]  as estações da planta: lados, ligações, fila
     pesagem-abate config check       a configuração em vigor e de onde vem cada valor
     pesagem-abate relatorio lote|dia [opções]
                                      extrato do lote, relatório do dia (PDF, CSV)
     pesagem-abate balanca monitor|detectar [opções]
                                      comissionar a balança da estação
     pesagem-abate etiqueta previa --layout N --png ARQUIVO
                                      prévia de uma etiqueta sem impressora
     pesagem-abate --help             esta ajuda; COMANDO --help: a do comando
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--min-weight precisa de um peso em kg maior que zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peso mínimo %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>confirmaria %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diga lote ou dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>um relatório só, não %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relatório desconhecido: %1 (lote ou dia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lote precisa de --lot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lot não vale para dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diga o arquivo: --pdf ARQUIVO, --csv ARQUIVO ou os dois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lote %1 de %2: lados pesados %3, a pesar %4, estornados %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dia %1: linhas de produção %2, lotes %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lote ou dia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::programa::Vigia</name>
    <message>
        <source>tempo limite de %1 s atingido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a estação não parou %1 s depois do tempo limite; encerrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lados gravados: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pesagem::relatorios::TextosRelatorio</name>
    <message>
        <source>não foi possível gravar %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não há lote %1 em %2 na empresa %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não há lote %1 na empresa %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o lote %1 não existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não foi possível gravar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>página %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graxaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/carcaça</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@/carcaça</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso das carcaças inteiras: %1 — %2 carcaças, faixas de %3 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lados pesados por hora e estação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum lado pesado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribuição por classe (cabeças)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lote %1, sequência %2, lado %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lados estornados: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fila de saída da rastreabilidade (eventos do dia, todas as linhas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório do dia %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · relatório do dia %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum lote neste dia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linha %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linha %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatório do dia %1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lados pesados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabeças (Totais)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linha DIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estornado (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estornado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pesar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lado A (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lado B (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carcaça (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totais do lote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lados a pesar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lados estornados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lados na linha DIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso total (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Média por carcaça (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Média por carcaça (@ de 15 kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribuição por classe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Média (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrato do lote %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · extrato do lote %2 de %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lote encerrado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lote em pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data do abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordem de compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linha de produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carcaças na sequência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carcaças</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesos em kg como gravados pela estação. Um lado estornado foi retirado depois de pesado e não entra nos totais; &quot;a pesar&quot; ainda espera a balança.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
