<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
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
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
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
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>pesagem::CapturaBalanca</name>
    <message>
        <source>não é um arquivo de captura da balança (a primeira linha deveria ser &quot;%1&quot;)</source>
        <translation>not a scale capture file (its first line should be &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>linha %1 da captura não é &quot;milissegundos&lt;TAB&gt;bytes&quot; em ordem</source>
        <translation>line %1 of the capture is not &quot;milliseconds&lt;TAB&gt;bytes&quot; in order</translation>
    </message>
    <message>
        <source>não foi possível ler a captura %1: %2</source>
        <translation>cannot read the capture %1: %2</translation>
    </message>
</context>
<context>
    <name>pesagem::ConexaoBalanca</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação &quot;%1</source>
        <translation>Could not open the communication port &quot;%1</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>The configured communication port &quot;%1&quot; does not exist or is unavailable.</translation>
    </message>
    <message>
        <source>estação %1, empresa %2</source>
        <translation>workstation %1, company %2</translation>
    </message>
    <message>
        <source>Parâmetros do Terminal não encontrados em PARAMETRO_BALANCA (%1).</source>
        <translation>Terminal parameters not found in PARAMETRO_BALANCA (%1).</translation>
    </message>
    <message>
        <source>Nenhuma balança padrão em PARAMETRO_BALANCA_ITEM (%1).</source>
        <translation>No default scale in PARAMETRO_BALANCA_ITEM (%1).</translation>
    </message>
    <message>
        <source>PARAMETRO_BALANCA_ITEM.IP vazio: a balança TCP não tem endereço (%1).</source>
        <translation>PARAMETRO_BALANCA_ITEM.IP empty: the TCP scale has no address (%1).</translation>
    </message>
    <message>
        <source>PARAMETRO_BALANCA_ITEM.IP_PORTA = %1 não é uma porta TCP (1 a 65535) (%2).</source>
        <translation>PARAMETRO_BALANCA_ITEM.IP_PORTA = %1 is not a TCP port (1 to 65535) (%2).</translation>
    </message>
</context>
<context>
    <name>pesagem::ControladorPesagemAbate</name>
    <message>
        <source>Atenção! O lado %1 da sequência %2 foi gravado, mas a etiqueta não foi impressa:</source>
        <translation>Attention! Side %1 of sequence %2 was recorded, but its label was not printed:</translation>
    </message>
    <message>
        <source>sequência %1 lado %2</source>
        <translation>sequence %1 side %2</translation>
    </message>
    <message>
        <source>Impressora %1 respondendo de novo; reimprima as etiquetas de: %2</source>
        <translation>Printer %1 answering again; reprint the labels of: %2</translation>
    </message>
    <message>
        <source>Banco de dados ocupado por outro processo (%1); a pesagem continua quando ele for liberado.</source>
        <translation>Database busy with another process (%1); weighing goes on once it is released.</translation>
    </message>
    <message>
        <source>Banco de dados liberado. A pesagem do %1 não foi gravada; a carcaça é pesada novamente.</source>
        <translation>Database released. The weighing of %1 was not recorded; the carcass is weighed again.</translation>
    </message>
    <message>
        <source>Banco de dados ocupado por outro processo durante a gravação do lado %1 da sequência %2; nada foi gravado. A pesagem continua quando ele for liberado.</source>
        <translation>Database busy with another process while recording side %1 of sequence %2; nothing was recorded. Weighing goes on once it is released.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida (%1); tentando reconectar. A pesagem continua quando ela voltar.</source>
        <translation>Connection to the database lost (%1); reconnecting. Weighing goes on once it is back.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados restabelecida.</source>
        <translation>Connection to the database restored.</translation>
    </message>
    <message>
        <source>lado %1 da sequência %2 (%3 kg)</source>
        <translation>side %1 of sequence %2 (%3 kg)</translation>
    </message>
    <message>
        <source>A pesagem do %1 foi gravada antes da queda da conexão.</source>
        <translation>The weighing of %1 was stored before the connection dropped.</translation>
    </message>
    <message>
        <source>A pesagem do %1 não foi gravada: a conexão com o banco de dados caiu antes de concluí-la. Pese esta carcaça novamente.</source>
        <translation>The weighing of %1 was not stored: the connection to the database dropped before it was complete. Weigh this carcass again.</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida durante a gravação do lado %1 da sequência %2; ao reconectar a estação diz se ela foi gravada.</source>
        <translation>Connection to the database lost while recording side %1 of sequence %2; once reconnected the station says whether it was stored.</translation>
    </message>
    <message>
        <source>Aguardando Pesagem..</source>
        <translation>Waiting for Weighing..</translation>
    </message>
    <message>
        <source>Estabilizando Peso..</source>
        <translation>Stabilising Weight..</translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation>Slaughter Weighing</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the Generic Weighing Routine. Error:</translation>
    </message>
    <message>
        <source>Confirmando Pesagem..</source>
        <translation>Confirming Weighing..</translation>
    </message>
    <message>
        <source>Operação não permitida! É necessário informar modo de classificação antes do abate!</source>
        <translation>Operation not allowed! The classification mode must be set before slaughter!</translation>
    </message>
    <message>
        <source>Parâmetros do Terminal não encontrado para esssa estação (%1) e Empresa (%2)</source>
        <translation>Terminal parameters not found for this workstation (%1) and Company (%2)</translation>
    </message>
    <message>
        <source>É Necessário parametrizar a estação de trabalho como balança genérica</source>
        <translation>The workstation must be configured as a generic scale</translation>
    </message>
    <message>
        <source>Deseja estornar a ultima pesagem?</source>
        <translation>Reverse the last weighing?</translation>
    </message>
    <message>
        <source>Atenção! Não foi possível localizar pesagens realizadas por esta Estação de Trabalho ou não foi realizada nenhuma pesagem.</source>
        <translation>Attention! No weighing made by this workstation could be found, or no weighing was made.</translation>
    </message>
    <message>
        <source>Atenção! Não foi Localizado a Classificação de Pesagem!</source>
        <translation>Attention! The Weight Classification was not found!</translation>
    </message>
    <message>
        <source>Classificação não encontrada!</source>
        <translation>Classification not found!</translation>
    </message>
    <message>
        <source>Terminal Utilizado para pesagem DIF!</source>
        <translation>Terminal used for DIF weighing!</translation>
    </message>
    <message>
        <source>Atenção! Problemas ao relacionar o peso com a sequencia do abate!</source>
        <translation>Attention! Problems linking the weight to the kill sequence!</translation>
    </message>
    <message>
        <source>Atenção! Problemas ao registrar peso desta carcaça!</source>
        <translation>Attention! Problems recording the weight of this carcass!</translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>Weight Classification not registered for the selected company.</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>Weight Confirmed!</translation>
    </message>
    <message>
        <source>Registro de abate da sequência %1 não encontrado; nada foi gravado.</source>
        <translation>Kill record of sequence %1 not found; nothing was recorded.</translation>
    </message>
    <message>
        <source>O lado %1 da sequência %2 já foi pesado em outra estação; nada foi gravado.</source>
        <translation>Side %1 of sequence %2 was already weighed at another station; nothing was recorded.</translation>
    </message>
    <message>
        <source>Peso miníno inválido para está espécie!</source>
        <translation>Invalid minimum weight for this species!</translation>
    </message>
    <message>
        <source>Registro de abate não encontrado ou já pesado; nada foi gravado.</source>
        <translation>Kill record not found or already weighed; nothing was recorded.</translation>
    </message>
    <message>
        <source>Resumo do Lote %1 - %2</source>
        <translation>Lot Summary %1 - %2</translation>
    </message>
    <message>
        <source>O peso vai para o lado %1 da sequência %2.</source>
        <translation>The weight goes to side %1 of sequence %2.</translation>
    </message>
    <message>
        <source>Nenhum lado pesado por esta estação desde que a tela abriu.</source>
        <translation>No side weighed by this station since the screen opened.</translation>
    </message>
    <message>
        <source>Esta estação não imprime etiqueta na pesagem.</source>
        <translation>This station prints no label when weighing.</translation>
    </message>
    <message>
        <source>Nenhum layout de etiqueta definido para a pesagem.</source>
        <translation>No label layout set for weighing.</translation>
    </message>
    <message>
        <source>Lote %1 · Sequência %2 · Banda %3 · Layout %4</source>
        <translation>Lot %1 · Sequence %2 · Side %3 · Layout %4</translation>
    </message>
    <message>
        <source>O layout %1 não gerou etiqueta para este lado.</source>
        <translation>Layout %1 made no label for this side.</translation>
    </message>
    <message>
        <source>Impressora %1 falhou; %2 lado(s) sem etiqueta para reimprimir, o último: %3</source>
        <translation>Printer %1 failed; %2 side(s) without a label to reprint, the latest: %3</translation>
    </message>
    <message>
        <source>A pesagem está em andamento. Sair mesmo assim?</source>
        <translation>Weighing is running. Exit anyway?</translation>
    </message>
    <message>
        <source>Disco cheio: o banco de dados não tem espaço para gravar (%1); a pesagem continua quando houver espaço.</source>
        <translation>Disk full: the database has no room to write (%1); weighing goes on once there is room.</translation>
    </message>
    <message>
        <source>Há espaço no disco de novo. A pesagem do %1 não foi gravada; a carcaça é pesada novamente.</source>
        <translation>There is room on the disk again. The weighing of %1 was not recorded; the carcass is weighed again.</translation>
    </message>
    <message>
        <source>Disco cheio: não há espaço para gravar o lado %1 da sequência %2 no banco de dados (%3); nada foi gravado. A pesagem continua quando houver espaço.</source>
        <translation>Disk full: there is no room to record side %1 of sequence %2 in the database (%3); nothing was recorded. Weighing goes on once there is room.</translation>
    </message>
</context>
<context>
    <name>pesagem::DeteccaoLayout</name>
    <message>
        <source>a captura não tem um peso estável acima de zero: coloque uma carcaça ou um peso conhecido na balança e capture de novo</source>
        <translation>the capture has no settled weight above zero: put a carcass or a known weight on the scale and capture again</translation>
    </message>
    <message>
        <source>os dígitos não dizem onde fica a vírgula (%1 pode ser %2): coloque um peso conhecido na balança, capture de novo e diga qual com --known-weight KG</source>
        <translation>the digits do not tell where the decimal point is (%1 may be %2): put a known weight on the scale, capture again and give it with --known-weight KG</translation>
    </message>
    <message>
        <source>qualquer valor</source>
        <translation>any value</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>o peso não mudou durante a captura: capture enquanto uma carcaça entra e sai da balança</source>
        <translation>the weight did not change during the capture: capture while a carcass comes onto and leaves the scale</translation>
    </message>
    <message>
        <source>variável</source>
        <translation>varies</translation>
    </message>
    <message>
        <source>respostas Tru-Test: início %1, %2 caracteres, %3 decimais</source>
        <translation>Tru-Test replies: start %1, %2 characters, %3 decimals</translation>
    </message>
    <message>
        <source>início %1, %2 caracteres, peso na posição %3 com %4 dígitos e %5 decimais</source>
        <translation>start %1, %2 characters, weight at position %3 with %4 digits and %5 decimals</translation>
    </message>
    <message>
        <source>, número da pesagem na posição %1 (%2 com o branco)</source>
        <translation>, weighing number at position %1 (%2 with the blank)</translation>
    </message>
    <message>
        <source>, estável com &apos;%1&apos; na posição %2</source>
        <translation>, stable with &apos;%1&apos; at position %2</translation>
    </message>
    <message>
        <source>, estável por repetição (%1 leituras iguais)</source>
        <translation>, stable by repetition (%1 equal readings)</translation>
    </message>
    <message>
        <source>, zerada com &apos;%1&apos;</source>
        <translation>, zero with &apos;%1&apos;</translation>
    </message>
    <message>
        <source>, termina com %1</source>
        <translation>, ends with %1</translation>
    </message>
    <message>
        <source>a estação não consegue ler este formato: a marca de movimento está na posição %1 em mais de um caractere (parado %2; em movimento %3), e nenhum bit desse byte acompanha o movimento; configure o indicador para um formato com um caractere ou um bit de estabilidade</source>
        <translation>the station cannot read this format: the motion mark at position %1 takes more than one character (settled %2; moving %3), and no bit of that byte follows motion; set the indicator to a format with a stability character or bit</translation>
    </message>
    <message>
        <source>nenhuma leitura estável da captura mostra o peso conhecido %1 kg: confira o peso e capture de novo com ele na balança</source>
        <translation>no settled reading of the capture shows the known weight %1 kg: check the weight and capture again with it on the scale</translation>
    </message>
    <message>
        <source>com o ponto decimal dos quadros o peso estável lê %1 kg, que não é peso de carcaça: o campo do peso não é este; capture com uma carcaça na balança ou diga o peso com --known-weight KG</source>
        <translation>with the frames&apos; decimal point the settled weight reads %1 kg, which is no carcass weight: this is not the weight field; capture with a carcass on the scale or give the weight with --known-weight KG</translation>
    </message>
    <message>
        <source>com este início a estação corta só %1% dos quadros da captura: o caractere %2 não está em todos os quadros</source>
        <translation>with this start the station cuts only %1% of the capture&apos;s frames: the character %2 is not in every frame</translation>
    </message>
    <message>
        <source>, %1 com o bit 0x%2 do byte na posição %3</source>
        <translation>, %1 with bit 0x%2 of the byte at position %3</translation>
    </message>
    <message>
        <source>em movimento</source>
        <translation>moving</translation>
    </message>
    <message>
        <source>estável</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>a estação não consegue ler este formato: as linhas têm de %1 a %2 caracteres, conforme o peso, e a estação só corta quadros de tamanho fixo; configure o indicador para um formato de campos de tamanho fixo</source>
        <translation>the station cannot read this format: its lines have %1 to %2 characters, depending on the weight, and the station cuts fixed-length frames only; set the indicator to a format of fixed-width fields</translation>
    </message>
</context>
<context>
    <name>pesagem::DialogoPreviaEtiqueta</name>
    <message>
        <source>Prévia da Etiqueta</source>
        <translation>Label Preview</translation>
    </message>
    <message>
        <source>Todos os comandos da etiqueta foram desenhados.</source>
        <translation>Every command of the label was drawn.</translation>
    </message>
    <message>
        <source>Comandos não desenhados: %1</source>
        <translation>Commands not drawn: %1</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>pesagem::EcoTraceEstacao</name>
    <message>
        <source>Enviando à rastreabilidade: %1 evento(s) pendente(s)...</source>
        <translation>Sending to traceability: %1 pending event(s)...</translation>
    </message>
    <message>
        <source>integração ECOTRACE não cadastrada</source>
        <translation>ECOTRACE integration not registered</translation>
    </message>
    <message>
        <source>%1 pendente(s)</source>
        <translation>%1 pending</translation>
    </message>
    <message>
        <source>, %1 a reenviar</source>
        <translation>, %1 to re-send</translation>
    </message>
</context>
<context>
    <name>pesagem::EstadoLigacao</name>
    <message>
        <source>parada</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>conectada</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>sem dados</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>desconectada</source>
        <translation>disconnected</translation>
    </message>
    <message>
        <source>aguardando resposta</source>
        <translation>awaiting a reply</translation>
    </message>
    <message>
        <source>%1 %2 desde %3</source>
        <translation>%1 %2 since %3</translation>
    </message>
    <message>
        <source>; %1 mudanças desde a linha anterior</source>
        <translation>; %1 changes since the previous line</translation>
    </message>
    <message>
        <source>impressora</source>
        <translation>printer</translation>
    </message>
    <message>
        <source>balança</source>
        <translation>scale</translation>
    </message>
    <message>
        <source>rastreabilidade</source>
        <translation>traceability</translation>
    </message>
    <message>
        <source>banco de dados</source>
        <translation>database</translation>
    </message>
</context>
<context>
    <name>pesagem::IndicadorLigacoes</name>
    <message>
        <source>IMPRESSORA</source>
        <translation>PRINTER</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1: CONECTADA</source>
        <translation>%1: CONNECTED</translation>
    </message>
    <message>
        <source>%1: SEM DADOS há %2</source>
        <translation>%1: NO DATA for %2</translation>
    </message>
    <message>
        <source>%1: AGUARDANDO RESPOSTA</source>
        <translation>%1: AWAITING A REPLY</translation>
    </message>
    <message>
        <source>%1: DESCONECTADA há %2</source>
        <translation>%1: DISCONNECTED for %2</translation>
    </message>
    <message>
        <source>%1: PARADA</source>
        <translation>%1: STOPPED</translation>
    </message>
    <message>
        <source>BALANÇA</source>
        <translation>SCALE</translation>
    </message>
    <message>
        <source>BANCO DE DADOS</source>
        <translation>DATABASE</translation>
    </message>
    <message>
        <source>RASTREABILIDADE</source>
        <translation>TRACEABILITY</translation>
    </message>
    <message>
        <source>ligação: %1</source>
        <translation>link: %1</translation>
    </message>
</context>
<context>
    <name>pesagem::InterfaceUsuarioTexto</name>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>pesagem::NomeEstacao</name>
    <message>
        <source>o nome da estação está vazio</source>
        <translation>the station name is empty</translation>
    </message>
    <message>
        <source>o nome da estação não pode ter &quot;?&quot; nem &quot;ÿ&quot;</source>
        <translation>the station name cannot contain &quot;?&quot; or &quot;ÿ&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem menos de 4 caracteres: a estação se chama pela variável ClientName quando ela tem 4 caracteres ou mais, senão pelo nome do computador (%2)</source>
        <translation>&quot;%1&quot; has fewer than 4 characters: the station takes its name from the ClientName variable when it has 4 characters or more, otherwise from the computer name (%2)</translation>
    </message>
    <message>
        <source>o nome da estação não pode ter caracteres de controle (quebra de linha, tabulação)</source>
        <translation>the workstation name cannot have control characters (line break, tab)</translation>
    </message>
    <message>
        <source>o nome da estação tem %1 caracteres; cabem %2</source>
        <translation>the workstation name has %1 characters; %2 fit</translation>
    </message>
</context>
<context>
    <name>pesagem::PreviaEtiqueta</name>
    <message>
        <source>O layout não gerou etiqueta.</source>
        <translation>The layout made no label.</translation>
    </message>
    <message numerus="yes">
        <source>Layout %1: %n etiqueta(s), tudo desenhado</source>
        <translation>
            <numerusform>Layout %1: %n label, everything drawn</numerusform>
            <numerusform>Layout %1: %n labels, everything drawn</numerusform>
        </translation>
    </message>
    <message>
        <source>Layout %1: comandos não desenhados:</source>
        <translation>Layout %1: commands not drawn:</translation>
    </message>
</context>
<context>
    <name>pesagem::PreviaZpl</name>
    <message>
        <source>fora do código</source>
        <translation>left out of the code</translation>
    </message>
    <message>
        <source>dígito verificador UCC</source>
        <translation>UCC check digit</translation>
    </message>
</context>
<context>
    <name>pesagem::ServicoMetricas</name>
    <message>
        <source>métricas em http://%1/metrics</source>
        <translation>metrics at http://%1/metrics</translation>
    </message>
    <message>
        <source>métricas desligadas: %1</source>
        <translation>metrics off: %1</translation>
    </message>
</context>
<context>
    <name>pesagem::TAplicacao</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>pesagem::TBalanca</name>
    <message>
        <source>fim errado</source>
        <translation>wrong end</translation>
    </message>
    <message>
        <source>quadro longo demais</source>
        <translation>frame too long</translation>
    </message>
    <message>
        <source>quadro curto demais</source>
        <translation>frame too short</translation>
    </message>
    <message>
        <source>quadro incompleto: o seguinte começou dentro dele</source>
        <translation>incomplete frame: the next one began inside it</translation>
    </message>
    <message>
        <source>campo de peso inválido</source>
        <translation>invalid weight field</translation>
    </message>
    <message>
        <source>campo transbordado: passa do fim do quadro</source>
        <translation>field overflow: it runs past the frame&apos;s end</translation>
    </message>
</context>
<context>
    <name>pesagem::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>pesagem::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>pesagem::TF_PesagemAbateNovo</name>
    <message>
        <source>&amp;Iniciar Pesagem</source>
        <translation>&amp;Start Weighing</translation>
    </message>
    <message>
        <source>&amp;Parar Pesagem</source>
        <translation>S&amp;top Weighing</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Carcaças Classificadas e não Pesadas</source>
        <translation>Classified Carcasses not Weighed</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Eligibility</translation>
    </message>
    <message>
        <source>Carcaças Classificadas e Pesadas</source>
        <translation>Classified and Weighed Carcasses</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Faixa Peso</source>
        <translation>Weight Range</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>KG</source>
        <translation>KG</translation>
    </message>
    <message>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Pesadas</source>
        <translation>Weighed</translation>
    </message>
    <message>
        <source>Graxaria</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>KG/CB</source>
        <translation>KG/HD</translation>
    </message>
    <message>
        <source>@/CB</source>
        <translation>@/HD</translation>
    </message>
    <message>
        <source>Resumo do Dia</source>
        <translation>Day Summary</translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation>Slaughter Weighing</translation>
    </message>
    <message>
        <source>Iniciar Pesagem</source>
        <translation>Start Weighing</translation>
    </message>
    <message>
        <source>&amp;Estornar</source>
        <translation>&amp;Reverse</translation>
    </message>
    <message>
        <source>Estornar Ultima Pesagem</source>
        <translation>Reverse Last Weighing</translation>
    </message>
    <message>
        <source>Nenhuma carcaça aguardando pesagem</source>
        <translation>No carcass waiting to be weighed</translation>
    </message>
    <message>
        <source>Próxima: Lote %1 · Sequência %2 · Banda %3 · %4</source>
        <translation>Next: Lot %1 · Sequence %2 · Side %3 · %4</translation>
    </message>
    <message>
        <source>%1: totais %2, pesadas %3, graxaria %4, restantes %5</source>
        <translation>%1: totals %2, weighed %3, rendering %4, remaining %5</translation>
    </message>
    <message>
        <source>Resumo do Dia: totais %1, pesadas %2, graxaria %3, restantes %4</source>
        <translation>Day Summary: totals %1, weighed %2, rendering %3, remaining %4</translation>
    </message>
    <message>
        <source>ERRO: %1</source>
        <translation>ERROR: %1</translation>
    </message>
    <message>
        <source>status: %1</source>
        <translation>status: %1</translation>
    </message>
    <message>
        <source>gravado: lote %1 sequência %2 banda %3 peso %4 kg carcaça %5</source>
        <translation>recorded: lot %1 sequence %2 side %3 weight %4 kg carcass %5</translation>
    </message>
    <message>
        <source>tela: %1 (%2x%3)</source>
        <translation>screen: %1 (%2x%3)</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem da tela em %1</source>
        <translation>Could not write the picture of the screen to %1</translation>
    </message>
    <message>
        <source>rastreabilidade: %1 evento(s) pendente(s), %2 falharam</source>
        <translation>traceability: %1 event(s) pending, %2 failed</translation>
    </message>
    <message>
        <source>rastreabilidade: fila de saída ilegível: %1</source>
        <translation>traceability: outbox unreadable: %1</translation>
    </message>
    <message>
        <source>rastreabilidade: falhou em todas as tentativas: %1</source>
        <translation>traceability: failed all attempts: %1</translation>
    </message>
    <message>
        <source>Prévia da E&amp;tiqueta</source>
        <translation>Label Pre&amp;view</translation>
    </message>
    <message>
        <source>A etiqueta do último lado pesado, como foi impressa</source>
        <translation>The label of the last side weighed, as it was printed</translation>
    </message>
    <message>
        <source>sem etiqueta, para reimprimir: %1</source>
        <translation>no label, to reprint: %1</translation>
    </message>
    <message>
        <source>Nenhum lote acompanhado para o extrato.</source>
        <translation>No lot followed for the statement.</translation>
    </message>
    <message>
        <source>Sem operador o extrato vai para a pasta da configuração (reports/folder), que não está definida.</source>
        <translation>Without an operator the statement goes to the settings&apos; folder (reports/folder), which is not set.</translation>
    </message>
    <message>
        <source>Extrato do lote %1</source>
        <translation>Lot statement %1</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Extrato do lote %1 gravado em %2</source>
        <translation>Statement of lot %1 written to %2</translation>
    </message>
    <message>
        <source>E&amp;xtrato do Lote</source>
        <translation>Lot State&amp;ment</translation>
    </message>
    <message>
        <source>Grava o extrato do lote acompanhado (PDF)</source>
        <translation>Writes the followed lot&apos;s statement (PDF)</translation>
    </message>
</context>
<context>
    <name>pesagem::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies Report</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Não há impressora instalada; o relatório foi gravado em %1</source>
        <translation>No printer is installed; the report was written to %1</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>pesagem::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>pesagem::TImprimeEtqClass</name>
    <message>
        <source>impressora sem resposta desde %1: %2</source>
        <translation>printer not answering since %1: %2</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>The Layout Given(%1) is inactive! Please check!</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Label not printed, weigh again.Layout (%1) ! Parameters: </translation>
    </message>
    <message>
        <source>Total parametros: %1</source>
        <translation>Total parameters: %1</translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !</source>
        <translation>Error Printing Label. Check the Print Layout!</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label Layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code %1 field of Label Layout (%2) is empty. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Porta Impressora#1 não informada nos parâmetros da Estação de Trabalho %1</source>
        <translation>Attention! Printer#1 Port not given in the parameters of Workstation %1</translation>
    </message>
    <message>
        <source>Atenção! Porta Impressora#2 não informada nos parâmetros da Estação de Trabalho %1</source>
        <translation>Attention! Printer#2 Port not given in the parameters of Workstation %1</translation>
    </message>
    <message>
        <source>É necessário informar o layout de etiqueta na aba &quot;Classificação Final&quot; no programa &quot;Parâmetros Compra de Gado&quot; !</source>
        <translation>The label layout must be given on the &quot;Final Classification&quot; tab of the &quot;Cattle Purchase Parameters&quot; program!</translation>
    </message>
    <message>
        <source>O Layout (%1) parametrizado na aba &quot;Classificação Final&quot; no programa &quot;Parâmetros Compra de Gado&quot;, está &quot;Inativo&quot; </source>
        <translation>The Layout (%1) set on the &quot;Final Classification&quot; tab of the &quot;Cattle Purchase Parameters&quot; program is &quot;Inactive&quot; </translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation>Slaughter Weighing</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>Check that the Layout Given(%1) exists!</translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta %1</source>
        <translation>Error Printing Label %1</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Problems opening the connection to printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems accessing the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>%1 lado(s) sem etiqueta, o último: %2</source>
        <translation>%1 side(s) without a label, the latest: %2</translation>
    </message>
    <message>
        <source>A consulta do Layout Etiqueta (%1) não retornou nenhuma linha; nenhuma etiqueta impressa. Parâmetros: %2</source>
        <translation>The query of Label Layout (%1) returned no row; no label printed. Parameters: %2</translation>
    </message>
    <message>
        <source>O servidor de nomes não respondeu a tempo: o endereço da impressora %1 não foi encontrado</source>
        <translation>The name server did not answer in time: the address of printer %1 was not found</translation>
    </message>
</context>
<context>
    <name>pesagem::db::Configuracao</name>
    <message>
        <source>O arquivo de configuração indicado em PESAGEM_CONFIG não existe: %1</source>
        <translation>The settings file named in PESAGEM_CONFIG does not exist: %1</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de configuração %1</source>
        <translation>Could not read the settings file %1</translation>
    </message>
    <message>
        <source>%1: seção desconhecida [%2] (a conhecida mais próxima é [%3])</source>
        <translation>%1: unknown section [%2] (the nearest known one is [%3])</translation>
    </message>
    <message>
        <source>%1: chave desconhecida %2 (a conhecida mais próxima é %3)</source>
        <translation>%1: unknown key %2 (the nearest known one is %3)</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de configuração %1: %2</source>
        <translation>Could not read the settings file %1: %2</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 não é texto (UTF-8)</source>
        <translation>The configuration file %1 is not text (UTF-8)</translation>
    </message>
    <message>
        <source>Ele só pode ser lido pelo grupo pesagem. Indique outro arquivo de configuração em PESAGEM_CONFIG (PESAGEM_CONFIG=/dev/null: nenhum, só o ambiente e os padrões), ou entre no grupo (como root: adduser %1 pesagem; vale na próxima sessão).</source>
        <translation>Only the group pesagem may read it. Name another settings file in PESAGEM_CONFIG (PESAGEM_CONFIG=/dev/null: none, only the environment and the defaults), or join the group (as root: adduser %1 pesagem; it takes effect at the next login).</translation>
    </message>
</context>
<context>
    <name>pesagem::db::Esquema</name>
    <message>
        <source>O banco de dados %1 não tem o esquema da planta. Crie-o com: %2</source>
        <translation>The database %1 does not have the plant schema. Create it with: %2</translation>
    </message>
    <message>
        <source>O banco de dados %1 está na versão %2 do esquema, mais antiga que a deste programa (%3). Atualize-o com: %4</source>
        <translation>The database %1 is at schema version %2, older than this program&apos;s (%3). Update it with: %4</translation>
    </message>
    <message>
        <source>O banco de dados %1 está na versão %2 do esquema, mais nova que a deste programa (%3). Atualize o programa.</source>
        <translation>The database %1 is at schema version %2, newer than this program&apos;s (%3). Update the program.</translation>
    </message>
</context>
<context>
    <name>pesagem::db::UrlBanco</name>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; não indica o arquivo SQLite</source>
        <translation>Invalid database address: &quot;%1&quot; does not name the SQLite file</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;</source>
        <translation>Invalid database address: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: a senha não pode vir no endereço; use a configuração ou PGPASSWORD</source>
        <translation>Invalid database address: the password cannot be in the address; use the settings or PGPASSWORD</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; não indica o banco de dados</source>
        <translation>Invalid database address: &quot;%1&quot; does not name the database</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: endereço IPv6 sem ]</source>
        <translation>Invalid database address: &quot;%1&quot;: IPv6 address without ]</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; tem um servidor sem nome</source>
        <translation>Invalid database address: &quot;%1&quot; has a server without a name</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: porta inválida em &quot;%2&quot;</source>
        <translation>Invalid database address: &quot;%1&quot;: invalid port in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: opção desconhecida &quot;%2&quot; (valem target_session_attrs, sslmode, sslrootcert, sslcrl, sslcert, sslkey, connect_timeout)</source>
        <translation>Invalid database address: &quot;%1&quot;: unknown option &quot;%2&quot; (accepted: target_session_attrs, sslmode, sslrootcert, sslcrl, sslcert, sslkey, connect_timeout)</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot;: valor inválido para %2</source>
        <translation>Invalid database address: &quot;%1&quot;: invalid value for %2</translation>
    </message>
    <message>
        <source>Endereço do banco inválido: &quot;%1&quot; (use sqlite:CAMINHO ou postgresql://usuario@host:porta[,host2:porta2]/banco)</source>
        <translation>Invalid database address: &quot;%1&quot; (use sqlite:PATH or postgresql://user@host:port[,host2:port2]/database)</translation>
    </message>
</context>
<context>
    <name>pesagem::metricas::EnderecoMetricas</name>
    <message>
        <source>endereço de métricas inválido: %1 (use [ENDEREÇO-IPV6]:PORTA)</source>
        <translation>invalid metrics address: %1 (use [IPV6-ADDRESS]:PORT)</translation>
    </message>
    <message>
        <source>endereço de métricas inválido: %1 (um endereço IPv6 vai entre colchetes: [::1]:9464)</source>
        <translation>invalid metrics address: %1 (an IPv6 address goes in brackets: [::1]:9464)</translation>
    </message>
    <message>
        <source>endereço de métricas inválido: %1 (use PORTA ou ENDEREÇO:PORTA, com a porta de 0 a 65535)</source>
        <translation>invalid metrics address: %1 (use PORT or ADDRESS:PORT, with a port from 0 to 65535)</translation>
    </message>
    <message>
        <source>endereço de métricas inválido: %1 (falta o endereço antes da porta)</source>
        <translation>invalid metrics address: %1 (the address before the port is missing)</translation>
    </message>
</context>
<context>
    <name>pesagem::metricas::ServidorMetricas</name>
    <message>
        <source>não foi possível escutar em %1: %2</source>
        <translation>could not listen on %1: %2</translation>
    </message>
</context>
<context>
    <name>pesagem::programa::Textos</name>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>uso: </source>
        <translation>usage: </translation>
    </message>
    <message>
        <source>Opções:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Endereço do banco: sqlite:CAMINHO ou postgresql://usuario@host:porta/banco (padrão: o configurado).</source>
        <translation>Database address: sqlite:PATH or postgresql://user@host:port/database (default: the configured one).</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Acrescenta a planta de demonstração e um dia de abate.</source>
        <translation>Adds the demonstration plant and a slaughter day.</translation>
    </message>
    <message>
        <source>Animais da sequência de abate do dia (padrão 200).</source>
        <translation>Animals in the day&apos;s slaughter sequence (default 200).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Semente do dia de demonstração (padrão 1).</source>
        <translation>Seed of the demonstration day (default 1).</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Data do abate (padrão: hoje).</source>
        <translation>Slaughter date (default: today).</translation>
    </message>
    <message>
        <source>AAAA-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Nome da estação da balança (padrão: o nome desta máquina).</source>
        <translation>Name of the scale&apos;s station (default: this machine&apos;s name).</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Porta TCP da balança da estação (padrão 4001).</source>
        <translation>TCP port of the station&apos;s scale (default 4001).</translation>
    </message>
    <message>
        <source>PORTA</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>Porta TCP da impressora de etiquetas da estação (padrão 9100).</source>
        <translation>TCP port of the station&apos;s label printer (default 9100).</translation>
    </message>
    <message>
        <source>Porta do serviço de rastreabilidade da demonstração em 127.0.0.1 (padrão 4002); a senha da API vem de PESAGEM_DEMO_TRACE_PASSWORD.</source>
        <translation>Port of the demonstration traceability service on 127.0.0.1 (default 4002); the API password comes from PESAGEM_DEMO_TRACE_PASSWORD.</translation>
    </message>
    <message>
        <source>Endereço do banco da planta (padrão: o configurado).</source>
        <translation>Address of the plant database (default: the configured one).</translation>
    </message>
    <message>
        <source>Empresa da sessão (padrão 1).</source>
        <translation>Company of the session (default 1).</translation>
    </message>
    <message>
        <source>Idioma: 1 português, 2 espanhol, 3 inglês (padrão: o do ambiente, pelas variáveis LC_ALL, LC_MESSAGES ou LANG; português quando não é um dos três).</source>
        <translation>Language: 1 Portuguese, 2 Spanish, 3 English (default: the environment&apos;s, from LC_ALL, LC_MESSAGES or LANG; Portuguese when it is none of the three).</translation>
    </message>
    <message>
        <source>Abre a tela sem modo modal; o programa termina quando ela fecha.</source>
        <translation>Opens the screen without a modal mode; the program ends when it closes.</translation>
    </message>
    <message>
        <source>Sem operador: sem tela gráfica, caixas e formulários na saída de erros (respondidos com OK ou Não), pesagem iniciada ao abrir.</source>
        <translation>Unattended: no graphical screen, boxes and forms on the error output (answered with OK or No), weighing started on opening.</translation>
    </message>
    <message>
        <source>Sem operador: fecha a tela depois de N lados gravados (saída 0; 4 se não chegar a N).</source>
        <translation>Unattended: closes the screen after N recorded sides (exit 0; 4 if it does not reach N).</translation>
    </message>
    <message>
        <source>Sem operador: termina depois de S segundos, o que a estação estiver fazendo (saída 4).</source>
        <translation>Unattended: ends after S seconds, whatever the station is doing (exit 4).</translation>
    </message>
    <message>
        <source>Grava a imagem da tela (PNG) depois de alguns lados pesados do dia de demonstração, numa planta temporária com o simulador de balança, sem operador; com --language, no idioma pedido.</source>
        <translation>Writes a picture of the screen (PNG) after a few sides of the demonstration day are weighed, on a temporary plant with the scale simulator, unattended; with --language, in the language asked for.</translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Com --screenshot: tamanho da tela (padrão 1366x768).</source>
        <translation>With --screenshot: screen size (default 1366x768).</translation>
    </message>
    <message>
        <source>LxA</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Empresa cujas credenciais da API são usadas (padrão 1).</source>
        <translation>Company whose API credentials are used (default 1).</translation>
    </message>
    <message>
        <source>Data do abate.</source>
        <translation>Slaughter date.</translation>
    </message>
    <message>
        <source>classificacao, correlacao, codigos-barras: só este lote, pelo número ou como o serviço o conhece (ordem de compra-sequência, como 812-3).</source>
        <translation>classificacao, correlacao, codigos-barras: only this lot, by its number or as the service knows it (purchase order-sequence, such as 812-3).</translation>
    </message>
    <message>
        <source>LOTE</source>
        <translation>LOT</translation>
    </message>
    <message>
        <source>consulta-sequencial: número da sequência de abate.</source>
        <translation>consulta-sequencial: number in the slaughter sequence.</translation>
    </message>
    <message>
        <source>consulta-sequencial: banda, 1 (A) ou 2 (B); outro valor é recusado.</source>
        <translation>consulta-sequencial: side, 1 (A) or 2 (B); any other value is refused.</translation>
    </message>
    <message>
        <source>reenviar-pesos: só mostra o que seria enviado. Nas outras operações é recusada.</source>
        <translation>reenviar-pesos: only shows what would be sent. Refused on the other operations.</translation>
    </message>
    <message>
        <source>pesagem-abate rastreabilidade OPERAÇÃO [opções]</source>
        <translation>pesagem-abate rastreabilidade OPERATION [options]</translation>
    </message>
    <message>
        <source>Executa uma operação do serviço de rastreabilidade com o cadastro da API ECOTRACE e os dados do banco da planta; mostra o que foi enviado e o que voltou (do log de integração) e termina com 1 quando a operação falha. Operações: escala-abate --date D (a escala do dia, um objeto por lote); classificacao --date D [--lot NUMERO] (um pedido por lado pesado); correlacao --date D [--lot NUMERO] (um pedido por lote); codigos-barras --date D [--lot NUMERO] (pede o código de barras de cada lado pesado e o grava); consulta-sequencial --date D --sequence N --side S; cancela-peso-morto; reenviar-pesos --date D [--dry-run] (manda de novo, como peso de resgate e com o peso gravado agora, cada lado ainda pesado do dia cujo último evento na fila de saída é um relatório de peso que falhou em todas as tentativas; uma linha por lado e um resumo); pendentes [--date D] (os eventos da fila de saída ainda por enviar ou que falharam, de todas as estações, do dia ou de todos os dias; não envia nada). Uma opção que a operação não usa, ou um valor inválido, é recusada com a saída 2, antes de qualquer envio.</source>
        <translation>Runs one operation of the traceability service with the ECOTRACE API registration and the plant database&apos;s data; shows what was sent and what came back (from the integration log) and ends with 1 when the operation fails. Operations: escala-abate --date D (the day&apos;s schedule, one object per lot); classificacao --date D [--lot NUMBER] (one request per weighed side); correlacao --date D [--lot NUMBER] (one request per lot); codigos-barras --date D [--lot NUMBER] (asks for the bar code of each weighed side and stores it); consulta-sequencial --date D --sequence N --side S; cancela-peso-morto; reenviar-pesos --date D [--dry-run] (sends again, as a rescue weight and with the weight stored now, each side of the day still weighed whose last event in the outbox is a weight report that failed all its attempts; one line per side and a summary); pendentes [--date D] (the outbox events still to be sent or that failed, of every station, of the day or of all days; sends nothing). An option the operation does not use, or an invalid value, is refused with exit 2, before anything is sent.</translation>
    </message>
    <message>
        <source>pesagem-abate init-db [opções]</source>
        <translation>pesagem-abate init-db [options]</translation>
    </message>
    <message>
        <source>Cria o esquema do banco da planta ou o atualiza numa transação; --demo acrescenta um dia de abate de demonstração.</source>
        <translation>Creates the plant database&apos;s schema or updates it in one transaction; --demo adds a demonstration slaughter day.</translation>
    </message>
    <message>
        <source>pesagem-abate run [opções]</source>
        <translation>pesagem-abate run [options]</translation>
    </message>
    <message>
        <source>Abre a tela de pesagem da estação no banco da planta (criado antes com init-db).</source>
        <translation>Opens the station&apos;s weighing screen on the plant database (created before with init-db).</translation>
    </message>
    <message>
        <source>pesagem-abate: a estação de pesagem de carcaças da linha de abate.</source>
        <translation>pesagem-abate: the carcass weighing station of the slaughter line.</translation>
    </message>
    <message>
        <source>%1 pertence a %2:%3 com as permissões %4, e o usuário %5 precisa ler e gravar o arquivo da planta e a sua pasta (onde ficam o diário e as sequências). Ajuste o dono ou as permissões (chown, chmod) ou rode a estação como o dono.</source>
        <translation>%1 belongs to %2:%3 with permissions %4, and user %5 needs to read and write the plant file and its folder (where the journal and the sequences are). Adjust the owner or the permissions (chown, chmod) or run the station as the owner.</translation>
    </message>
    <message>
        <source>Outro processo mantém o arquivo da planta travado; espere que ele termine (fuser %1 diz qual).</source>
        <translation>Another process holds the plant file locked; wait for it to finish (fuser %1 tells which).</translation>
    </message>
    <message>
        <source>O banco de dados %1 não existe. Crie-o com: %2</source>
        <translation>The database %1 does not exist. Create it with: %2</translation>
    </message>
    <message>
        <source>O banco de dados %1 não pôde ser aberto como banco da planta: %2</source>
        <translation>The database %1 could not be opened as the plant database: %2</translation>
    </message>
    <message>
        <source>Confira o endereço; para criar um banco novo da planta: %1</source>
        <translation>Check the address; to create a new plant database: %1</translation>
    </message>
    <message>
        <source>A biblioteca %1 não tem a função %2</source>
        <translation>The library %1 has no function %2</translation>
    </message>
    <message>
        <source>Biblioteca da estação não encontrada: %1</source>
        <translation>Station library not found: %1</translation>
    </message>
    <message>
        <source>Não foi possível carregar a biblioteca da estação: %1</source>
        <translation>Could not load the station library: %1</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária da captura</source>
        <translation>Could not create the screenshot&apos;s temporary folder</translation>
    </message>
    <message>
        <source>O simulador de balança não iniciou: %1</source>
        <translation>The scale simulator did not start: %1</translation>
    </message>
    <message>
        <source>--animals precisa de um número inteiro positivo</source>
        <translation>--animals needs a positive whole number</translation>
    </message>
    <message>
        <source>--seed precisa de um número inteiro não negativo</source>
        <translation>--seed needs a non-negative whole number</translation>
    </message>
    <message>
        <source>--scale-port precisa de uma porta entre 1 e 65535</source>
        <translation>--scale-port needs a port between 1 and 65535</translation>
    </message>
    <message>
        <source>--printer-port precisa de uma porta entre 1 e 65535</source>
        <translation>--printer-port needs a port between 1 and 65535</translation>
    </message>
    <message>
        <source>--date precisa de uma data AAAA-MM-DD válida</source>
        <translation>--date needs a valid YYYY-MM-DD date</translation>
    </message>
    <message>
        <source>--trace-port precisa de uma porta entre 1 e 65535</source>
        <translation>--trace-port needs a port between 1 and 65535</translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>aviso: a estação %1 lê a mesma balança que %2; cada estação precisa da sua (--scale-port)</source>
        <translation>warning: station %1 reads the same scale as %2; each station needs its own (--scale-port)</translation>
    </message>
    <message>
        <source>comando desconhecido: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>--date precisa de uma data AAAA-MM-DD</source>
        <translation>--date needs a YYYY-MM-DD date</translation>
    </message>
    <message>
        <source>--%1 não vale para %2 (só reenviar-pesos tem --dry-run; nada foi enviado)</source>
        <translation>--%1 does not apply to %2 (only reenviar-pesos has --dry-run; nothing was sent)</translation>
    </message>
    <message>
        <source>--%1 não vale para %2</source>
        <translation>--%1 does not apply to %2</translation>
    </message>
    <message>
        <source>%1 precisa de --%2</source>
        <translation>%1 needs --%2</translation>
    </message>
    <message>
        <source>--side precisa de 1 (banda A) ou 2 (banda B)</source>
        <translation>--side needs 1 (side A) or 2 (side B)</translation>
    </message>
    <message>
        <source>--%1 precisa de um número inteiro positivo</source>
        <translation>--%1 needs a positive whole number</translation>
    </message>
    <message>
        <source>O lote %1 não existe em %2.</source>
        <translation>Lot %1 does not exist on %2.</translation>
    </message>
    <message>
        <source>Nenhum lado pesado nessa data e lote.</source>
        <translation>No side weighed on that date and lot.</translation>
    </message>
    <message>
        <source>Nenhum lado pesado nessa data.</source>
        <translation>No side weighed on that date.</translation>
    </message>
    <message>
        <source>Nenhum lote abatido nessa data.</source>
        <translation>No lot slaughtered on that date.</translation>
    </message>
    <message>
        <source>A operação.</source>
        <translation>The operation.</translation>
    </message>
    <message>
        <source>diga uma operação</source>
        <translation>name an operation</translation>
    </message>
    <message>
        <source>uma operação só, não %1</source>
        <translation>only one operation, not %1</translation>
    </message>
    <message>
        <source>operação desconhecida: %1</source>
        <translation>unknown operation: %1</translation>
    </message>
    <message>
        <source>--company precisa de um número inteiro positivo</source>
        <translation>--company needs a positive whole number</translation>
    </message>
    <message>
        <source>--language precisa de 1, 2 ou 3</source>
        <translation>--language needs 1, 2 or 3</translation>
    </message>
    <message>
        <source>--stop-after precisa de um número inteiro não negativo</source>
        <translation>--stop-after needs a non-negative whole number</translation>
    </message>
    <message>
        <source>--time-limit precisa de um número inteiro não negativo</source>
        <translation>--time-limit needs a non-negative whole number</translation>
    </message>
    <message>
        <source>--stop-after e --time-limit valem só com --unattended</source>
        <translation>--stop-after and --time-limit apply only with --unattended</translation>
    </message>
    <message>
        <source>--size precisa de LARGURAxALTURA, como 1366x768</source>
        <translation>--size needs WIDTHxHEIGHT, such as 1366x768</translation>
    </message>
    <message>
        <source>--screenshot usa uma planta de demonstração própria, sem operador</source>
        <translation>--screenshot uses a demonstration plant of its own, unattended</translation>
    </message>
    <message>
        <source>não há tela gráfica (DISPLAY e WAYLAND_DISPLAY vazias); a estação precisa de uma sessão gráfica para mostrar a tela de pesagem, ou de --unattended para pesar sem operador.</source>
        <translation>there is no graphical display (DISPLAY and WAYLAND_DISPLAY empty); the station needs a graphical session to show the weighing screen, or --unattended to weigh without an operator.</translation>
    </message>
    <message>
        <source>pesagem-abate config check</source>
        <translation>pesagem-abate config check</translation>
    </message>
    <message>
        <source>Mostra a configuração em vigor, de onde veio cada valor (o arquivo, a variável de ambiente ou o padrão) com as senhas mascaradas, e o que está errado nela (saída 1).</source>
        <translation>Shows the settings in force, where each value came from (the file, the environment variable or the default) with passwords masked, and what is wrong with them (exit 1).</translation>
    </message>
    <message>
        <source>station/codepage: página de código desconhecida: %1</source>
        <translation>station/codepage: unknown code page: %1</translation>
    </message>
    <message>
        <source>diga check</source>
        <translation>say check</translation>
    </message>
    <message>
        <source>Arquivos lidos: %1</source>
        <translation>Files read: %1</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>none</translation>
    </message>
    <message>
        <source>(vazia)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>******** (definida)</source>
        <translation>******** (set)</translation>
    </message>
    <message>
        <source>(vazio)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>padrão</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Configuração em ordem.</source>
        <translation>Settings in order.</translation>
    </message>
    <message>
        <source>O servidor PostgreSQL em %1 não responde: confira se ele está rodando (systemctl status postgresql) e se o endereço e a porta estão certos.</source>
        <translation>The PostgreSQL server at %1 does not answer: check that it is running (systemctl status postgresql) and that the address and port are right.</translation>
    </message>
    <message>
        <source>Empresa da estação (padrão 1).</source>
        <translation>Company of the workstation (default 1).</translation>
    </message>
    <message>
        <source>Estação de trabalho cujos parâmetros valem (padrão: o nome desta máquina).</source>
        <translation>Workstation whose parameters apply (default: this machine&apos;s name).</translation>
    </message>
    <message>
        <source>monitor: grava os bytes recebidos, com a hora de chegada, neste arquivo. detectar: lê os bytes deste arquivo.</source>
        <translation>monitor: writes the bytes received, with their arrival times, to this file. detectar: reads the bytes from this file.</translation>
    </message>
    <message>
        <source>monitor: termina depois de S segundos.</source>
        <translation>monitor: ends after S seconds.</translation>
    </message>
    <message>
        <source>monitor: termina depois de N quadros.</source>
        <translation>monitor: ends after N frames.</translation>
    </message>
    <message>
        <source>detectar: escuta a ligação da estação por S segundos em vez de ler uma captura.</source>
        <translation>detectar: listens on the workstation&apos;s link for S seconds instead of reading a capture.</translation>
    </message>
    <message>
        <source>detectar: o peso (kg) que a balança mostrava estável durante a captura; decide as casas decimais.</source>
        <translation>detectar: the weight (kg) the scale showed settled during the capture; decides the decimals.</translation>
    </message>
    <message>
        <source>KG</source>
        <translation>KG</translation>
    </message>
    <message>
        <source>detectar: o candidato a mostrar em detalhe e gravar (padrão 1).</source>
        <translation>detectar: the candidate to show in detail and write (default 1).</translation>
    </message>
    <message>
        <source>detectar: mostra a mudança e grava o candidato nos parâmetros da estação.</source>
        <translation>detectar: shows the change and writes the candidate into the workstation&apos;s parameters.</translation>
    </message>
    <message>
        <source>pesagem-abate balanca monitor|detectar [opções]</source>
        <translation>pesagem-abate balanca monitor|detectar [options]</translation>
    </message>
    <message>
        <source>Para comissionar a balança da estação. monitor abre a ligação da estação (serial ou TCP, como a tela de pesagem) e mostra ao vivo os bytes recebidos, com os caracteres de controle visíveis, cada quadro que o leitor da estação corta e o que lê dele (peso, estabilidade, zero), quadros por segundo e o tempo desde o anterior; --capture guarda os bytes para detectar e para o --replay do simulador de balança. detectar acha os leiautes de quadro que explicam uma captura (--capture) ou o que a ligação recebe (--listen), do melhor para o pior, mostra como a estação leria os quadros com cada um e, com --apply, mostra a mudança e grava o escolhido nos parâmetros da estação. Saída 1 quando não decide (diz o que falta), 2 para opções erradas.</source>
        <translation>For commissioning the workstation&apos;s scale. monitor opens the workstation&apos;s link (serial or TCP, as the weighing screen does) and shows live the bytes received, with control characters visible, each frame the station&apos;s parser cuts and what it reads from it (weight, stability, zero), frames per second and the time since the previous one; --capture keeps the bytes for detectar and for the scale simulator&apos;s --replay. detectar finds the frame layouts that explain a capture (--capture) or what the link receives (--listen), best first, shows how the station would read the frames with each and, with --apply, shows the change and writes the chosen one into the workstation&apos;s parameters. Exit 1 when it cannot decide (it says what it needs), 2 for wrong options.</translation>
    </message>
    <message>
        <source>Número do layout de etiqueta (LAYOUT_EXP).</source>
        <translation>Label layout number (LAYOUT_EXP).</translation>
    </message>
    <message>
        <source>Sequência de abate do lado (padrão: o último lado pesado).</source>
        <translation>Kill sequence of the side (default: the last side weighed).</translation>
    </message>
    <message>
        <source>Banda do lado: A ou B (padrão A).</source>
        <translation>Side: A or B (default A).</translation>
    </message>
    <message>
        <source>A|B</source>
        <translation>A|B</translation>
    </message>
    <message>
        <source>Data do abate da sequência (padrão: hoje).</source>
        <translation>Slaughter date of the sequence (default: today).</translation>
    </message>
    <message>
        <source>Grava a imagem da etiqueta neste arquivo PNG.</source>
        <translation>Writes the label&apos;s picture to this PNG file.</translation>
    </message>
    <message>
        <source>Resolução da impressora: 203, 300 ou 600 (padrão: a da estação, RESOLUCAO_IMPRESSORA_ZEBRA).</source>
        <translation>Printer resolution: 203, 300 or 600 (default: the workstation&apos;s, RESOLUCAO_IMPRESSORA_ZEBRA).</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>pesagem-abate etiqueta previa --layout N [opções] --png ARQUIVO</source>
        <translation>pesagem-abate etiqueta previa --layout N [options] --png FILE</translation>
    </message>
    <message>
        <source>Prévia de uma etiqueta sem impressora: preenche o layout para um lado pesado (ou, quando o lado ainda não foi pesado, para um peso de demonstração numa transação desfeita no fim) exatamente como a estação, e desenha o ZPL na resolução da impressora: textos, blocos, caixas e linhas, Code 128, EAN-13 e QR. Os comandos que não sabe desenhar são listados. Um layout de registros mostra as suas linhas com os bytes na página de código da planta. Nada é impresso, nem marcado como usado.</source>
        <translation>Preview of a label without a printer: fills the layout for a weighed side (or, when the side has not been weighed yet, for a demo weight in a transaction undone at the end) exactly as the station does, and draws the ZPL at the printer&apos;s resolution: text, field blocks, boxes and lines, Code 128, EAN-13 and QR. Commands it cannot draw are listed. A register layout shows its lines with the bytes in the plant&apos;s code page. Nothing is printed or marked as used.</translation>
    </message>
    <message>
        <source>--company precisa de um número</source>
        <translation>--company needs a number</translation>
    </message>
    <message>
        <source>A estação %1 não tem parâmetros em PARAMETRO_BALANCA para a empresa %2; diga outra com --station NOME.</source>
        <translation>Workstation %1 has no parameters in PARAMETRO_BALANCA for company %2; name another with --station NAME.</translation>
    </message>
    <message>
        <source>estável</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>instável</source>
        <translation>unstable</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <source>--seconds precisa de um número de segundos</source>
        <translation>--seconds needs a number of seconds</translation>
    </message>
    <message>
        <source>--frames precisa de um número</source>
        <translation>--frames needs a number</translation>
    </message>
    <message>
        <source>Não foi possível gravar a captura %1: %2</source>
        <translation>Cannot write the capture %1: %2</translation>
    </message>
    <message>
        <source>Estação %1, empresa %2: balança em %3 (%4)</source>
        <translation>Workstation %1, company %2: scale at %3 (%4)</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>serial</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Quadro configurado: %1</source>
        <translation>Configured frame: %1</translation>
    </message>
    <message>
        <source>Gravando os bytes recebidos em %1</source>
        <translation>Writing the bytes received to %1</translation>
    </message>
    <message>
        <source>+%1 bytes</source>
        <translation>+%1 bytes</translation>
    </message>
    <message>
        <source>%1 quadros/s</source>
        <translation>%1 frames/s</translation>
    </message>
    <message>
        <source>- quadros/s</source>
        <translation>- frames/s</translation>
    </message>
    <message>
        <source>primeiro quadro</source>
        <translation>first frame</translation>
    </message>
    <message>
        <source>%1 ms desde o anterior</source>
        <translation>%1 ms since the previous</translation>
    </message>
    <message>
        <source>nenhum quadro há %1 s</source>
        <translation>no frame for %1 s</translation>
    </message>
    <message>
        <source>%1 quadros em %2 s</source>
        <translation>%1 frames in %2 s</translation>
    </message>
    <message>
        <source>… mais %1 trechos</source>
        <translation>… %1 more stretches</translation>
    </message>
    <message>
        <source>não lido</source>
        <translation>not read</translation>
    </message>
    <message numerus="yes">
        <source>(%n quadro(s))</source>
        <translation>
            <numerusform>(%n frame)</numerusform>
            <numerusform>(%n frames)</numerusform>
        </translation>
    </message>
    <message>
        <source>(nulo)</source>
        <translation>(null)</translation>
    </message>
    <message>
        <source>A estação %1 não tem balança padrão em PARAMETRO_BALANCA_ITEM, e %2 só existe lá: cadastre a balança da estação e aplique de novo.</source>
        <translation>Workstation %1 has no default scale in PARAMETRO_BALANCA_ITEM, and %2 exists only there: register the workstation&apos;s scale and apply again.</translation>
    </message>
    <message>
        <source>--known-weight precisa do peso em kg, como 250.5</source>
        <translation>--known-weight needs the weight in kg, such as 250.5</translation>
    </message>
    <message>
        <source>--choice precisa do número de um candidato</source>
        <translation>--choice needs a candidate&apos;s number</translation>
    </message>
    <message>
        <source>diga --capture ARQUIVO ou --listen SEGUNDOS (um dos dois)</source>
        <translation>give --capture FILE or --listen SECONDS (one of the two)</translation>
    </message>
    <message>
        <source>--listen precisa de um número de segundos</source>
        <translation>--listen needs a number of seconds</translation>
    </message>
    <message>
        <source>Escutando %1 por %2 s…</source>
        <translation>Listening to %1 for %2 s…</translation>
    </message>
    <message>
        <source>Captura de %1: %2 bytes em %3 leituras, %4 s</source>
        <translation>Capture of %1: %2 bytes in %3 reads, %4 s</translation>
    </message>
    <message>
        <source>origem desconhecida</source>
        <translation>unknown origin</translation>
    </message>
    <message>
        <source>Nenhum leiaute de quadro explica estes bytes.</source>
        <translation>No frame layout explains these bytes.</translation>
    </message>
    <message>
        <source>nada se repete como quadros de tamanho fixo: capture por mais tempo, com uma carcaça entrando e saindo da balança</source>
        <translation>nothing repeats like fixed-length frames: capture for longer, with a carcass coming onto and leaving the scale</translation>
    </message>
    <message>
        <source>Candidatos, o melhor primeiro:</source>
        <translation>Candidates, best first:</translation>
    </message>
    <message>
        <source>pontuação %1; a estação lê %2 de %3 quadros</source>
        <translation>score %1; the station reads %2 of %3 frames</translation>
    </message>
    <message>
        <source>falta: %1</source>
        <translation>needs: %1</translation>
    </message>
    <message>
        <source>--choice %1: há só %2 candidatos</source>
        <translation>--choice %1: there are only %2 candidates</translation>
    </message>
    <message>
        <source>Para gravar o candidato %1 nos parâmetros da estação: repita com --apply.</source>
        <translation>To write candidate %1 into the workstation&apos;s parameters: run again with --apply.</translation>
    </message>
    <message>
        <source>o candidato %1 não está decidido; nada foi gravado:</source>
        <translation>candidate %1 is not decided; nothing was written:</translation>
    </message>
    <message>
        <source>Parâmetros da estação %1, empresa %2:</source>
        <translation>Parameters of workstation %1, company %2:</translation>
    </message>
    <message>
        <source>  (igual)</source>
        <translation>  (same)</translation>
    </message>
    <message>
        <source>Nada a mudar: a estação já lê este leiaute.</source>
        <translation>Nothing to change: the workstation already reads this layout.</translation>
    </message>
    <message numerus="yes">
        <source>Gravado (%n coluna(s)). Com os parâmetros gravados a estação lê %1 de %2 quadros da captura.</source>
        <translation>
            <numerusform>Written (%n column). With the parameters written the station reads %1 of %2 frames of the capture.</numerusform>
            <numerusform>Written (%n columns). With the parameters written the station reads %1 of %2 frames of the capture.</numerusform>
        </translation>
    </message>
    <message>
        <source>diga monitor ou detectar</source>
        <translation>say monitor or detectar</translation>
    </message>
    <message>
        <source>--kill-sequence precisa de um número</source>
        <translation>--kill-sequence needs a number</translation>
    </message>
    <message>
        <source>--side precisa de A ou B</source>
        <translation>--side needs A or B</translation>
    </message>
    <message>
        <source>Não há sequência de abate %1 em %2 para a empresa %3.</source>
        <translation>There is no kill sequence %1 on %2 for company %3.</translation>
    </message>
    <message>
        <source>sequência %1, banda %2, %3</source>
        <translation>sequence %1, side %2, %3</translation>
    </message>
    <message>
        <source>--side e --date valem com --kill-sequence</source>
        <translation>--side and --date go with --kill-sequence</translation>
    </message>
    <message>
        <source>Nenhum lado pesado na planta: diga qual com --kill-sequence S --side A|B (um lado ainda não pesado sai com %1 kg de demonstração).</source>
        <translation>No side weighed in the plant: say which with --kill-sequence S --side A|B (a side not weighed yet comes out with a demo weight of %1 kg).</translation>
    </message>
    <message>
        <source>o último lado pesado: sequência %1, banda %2, %3</source>
        <translation>the last side weighed: sequence %1, side %2, %3</translation>
    </message>
    <message>
        <source> (ainda não pesado: peso de demonstração %1 kg)</source>
        <translation> (not weighed yet: demo weight %1 kg)</translation>
    </message>
    <message>
        <source>diga o layout com --layout N</source>
        <translation>give the layout with --layout N</translation>
    </message>
    <message>
        <source>--layout precisa do número do layout</source>
        <translation>--layout needs the layout number</translation>
    </message>
    <message>
        <source>--dpi precisa de 203, 300 ou 600</source>
        <translation>--dpi needs 203, 300 or 600</translation>
    </message>
    <message>
        <source>O layout %1 não existe em LAYOUT_EXP.</source>
        <translation>Layout %1 does not exist in LAYOUT_EXP.</translation>
    </message>
    <message>
        <source>Layout %1 (%2, %3) para %4; estação %5, %6 dpi</source>
        <translation>Layout %1 (%2, %3) for %4; workstation %5, %6 dpi</translation>
    </message>
    <message>
        <source>template ZPL</source>
        <translation>ZPL template</translation>
    </message>
    <message>
        <source>registros</source>
        <translation>registers</translation>
    </message>
    <message>
        <source>O layout %1 não gerou etiqueta para este lado (veja as mensagens acima).</source>
        <translation>Layout %1 made no label for this side (see the messages above).</translation>
    </message>
    <message>
        <source>Texto enviado direto à impressora (bytes fora do ASCII como &lt;xHH&gt;):</source>
        <translation>Text sent straight to the printer (bytes outside ASCII as &lt;xHH&gt;):</translation>
    </message>
    <message>
        <source>Linhas da etiqueta (bytes fora do ASCII na página de código %1):</source>
        <translation>Lines of the label (bytes outside ASCII in code page %1):</translation>
    </message>
    <message numerus="yes">
        <source>%n etiqueta(s) de %1 x %2 pontos</source>
        <translation>
            <numerusform>%n label of %1 x %2 dots</numerusform>
            <numerusform>%n labels of %1 x %2 dots</numerusform>
        </translation>
    </message>
    <message>
        <source>Comandos não desenhados: %1</source>
        <translation>Commands not drawn: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>Imagem gravada em %1</source>
        <translation>Picture written to %1</translation>
    </message>
    <message>
        <source>diga previa</source>
        <translation>say previa</translation>
    </message>
    <message>
        <source>a captura está vazia: confira a ligação com balanca monitor (um indicador Tru-Test só responde quando perguntado: capture com --poll) e capture de novo</source>
        <translation>the capture is empty: check the link with balanca monitor (a Tru-Test indicator only answers when asked: capture with --poll) and capture again</translation>
    </message>
    <message>
        <source>--poll vale com monitor ou com detectar --listen</source>
        <translation>--poll goes with monitor or with detectar --listen</translation>
    </message>
    <message>
        <source>não foi possível executar %1: %2</source>
        <translation>cannot run %1: %2</translation>
    </message>
    <message>
        <source>Pergunta o peso ({RW}) como a estação pergunta a um indicador Tru-Test, que só responde quando perguntado, a cada SLEEP ms (50 sem SLEEP); também numa ligação TCP.</source>
        <translation>Asks for the weight ({RW}) as the station asks a Tru-Test indicator, which only answers when asked, every SLEEP ms (50 without SLEEP); on a TCP link too.</translation>
    </message>
    <message>
        <source>monitor: mostra o mesmo numa janela em vez do terminal (precisa de uma tela).</source>
        <translation>monitor: shows the same in a window instead of the terminal (needs a display).</translation>
    </message>
    <message>
        <source>Imagem da janela gravada em %1</source>
        <translation>Picture of the window written to %1</translation>
    </message>
    <message>
        <source>--window precisa de uma tela (DISPLAY ou WAYLAND_DISPLAY); numa sessão sem tela, como por ssh, rode sem --window e o monitor escreve no terminal.</source>
        <translation>--window needs a display (DISPLAY or WAYLAND_DISPLAY); in a session without one, such as over ssh, run without --window and the monitor writes to the terminal.</translation>
    </message>
    <message>
        <source>Monitor da balança</source>
        <translation>Scale monitor</translation>
    </message>
    <message>
        <source>Aguardando o primeiro quadro…</source>
        <translation>Waiting for the first frame…</translation>
    </message>
    <message>
        <source>%1 | %2 quadros | %3</source>
        <translation>%1 | %2 frames | %3</translation>
    </message>
    <message>
        <source>último quadro há %1 s</source>
        <translation>last frame %1 s ago</translation>
    </message>
    <message>
        <source>nenhum quadro em %1 s</source>
        <translation>no frame in %1 s</translation>
    </message>
    <message>
        <source>não lido: o peso e a estabilidade anteriores ficam</source>
        <translation>not read: the previous weight and stability stay</translation>
    </message>
    <message>
        <source>%1 kg | %2 | zero %3</source>
        <translation>%1 kg | %2 | zero %3</translation>
    </message>
    <message>
        <source>quadro | %1 | %2</source>
        <translation>frame | %1 | %2</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>%1: %2 não existe ou não pode ser lido</source>
        <translation>%1: %2 does not exist or cannot be read</translation>
    </message>
    <message>
        <source>%1: %2 não é um certificado (PEM)</source>
        <translation>%1: %2 is not a certificate (PEM)</translation>
    </message>
    <message>
        <source>argumento que nenhuma opção recebe: %1</source>
        <translation>argument no option takes: %1</translation>
    </message>
    <message>
        <source>%1 foi dada mais de uma vez</source>
        <translation>%1 was given more than once</translation>
    </message>
    <message>
        <source>o argumento %1</source>
        <translation>argument %1</translation>
    </message>
    <message>
        <source>%1 não é texto UTF-8: %2</source>
        <translation>%1 is not UTF-8 text: %2</translation>
    </message>
    <message>
        <source>--size vale só com --screenshot</source>
        <translation>--size applies only with --screenshot</translation>
    </message>
    <message>
        <source>a estação %1 não existe na empresa %2 (estações: %3)</source>
        <translation>workstation %1 does not exist in company %2 (workstations: %3)</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <source>     pesagem-abate --version          a versão do programa
</source>
        <translation>       pesagem-abate --version           the program&apos;s version
</translation>
    </message>
    <message>
        <source>biblioteca %1 (%2), banco %3</source>
        <translation>library %1 (%2), database %3</translation>
    </message>
    <message>
        <source>O serviço de demonstração lê a senha da planta: pesagem-abate-servico-rastreabilidade --plant --database %1</source>
        <translation>The demonstration service reads the password from the plant: pesagem-abate-servico-rastreabilidade --plant --database %1</translation>
    </message>
    <message>
        <source>recusado: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <source>recusado (%1): o peso e a estabilidade anteriores ficam</source>
        <translation>refused (%1): the previous weight and stability stay</translation>
    </message>
    <message numerus="yes">
        <source>%n recusado(s)</source>
        <translation>
            <numerusform>%n refused</numerusform>
            <numerusform>%n refused</numerusform>
        </translation>
    </message>
    <message>
        <source>Serve as métricas da estação no formato do Prometheus em http://ENDEREÇO:PORTA/metrics e a sua saúde em /healthz (200 com a tela aberta, 503 e o motivo com o banco perdido). Só a porta: em 127.0.0.1; 0.0.0.0:PORTA para a rede; porta 0: uma livre, dita na saída. Vale sobre a configuração metrics/listen (padrão: desligado).</source>
        <translation>Serves the station&apos;s metrics in the Prometheus format at http://ADDRESS:PORT/metrics and its health at /healthz (200 with the screen open, 503 and the reason with the database lost). A port alone: on 127.0.0.1; 0.0.0.0:PORT for the network; port 0: a free one, said in the output. Takes precedence over the setting metrics/listen (default: off).</translation>
    </message>
    <message>
        <source>ENDEREÇO:PORTA</source>
        <translation>ADDRESS:PORT</translation>
    </message>
    <message>
        <source>O dia (padrão: hoje, pelo relógio do banco).</source>
        <translation>The day (default: today, by the database&apos;s clock).</translation>
    </message>
    <message>
        <source>pesagem-abate estado [--database URL] [--date D]</source>
        <translation>pesagem-abate estado [--database URL] [--date D]</translation>
    </message>
    <message>
        <source>Mostra cada estação de trabalho da planta que pesou no dia ou está rodando, como ela se anunciou por último (cada estação aberta grava o seu sinal de vida a cada poucos segundos): desde quando roda, os lados gravados no dia e o último, com a hora; as ligações com a balança, o banco, a impressora e a rastreabilidade; os eventos da sua fila de rastreabilidade pendentes e os do dia que falharam. Uma estação sem sinal há mais de um minuto é marcada SEM SINAL; uma cuja tela fechou, encerrada. Saída 1 quando o banco não pode ser lido, 2 para opções erradas.</source>
        <translation>Shows every workstation of the plant that weighed on the day or is running, as it last announced itself (every open station writes its heartbeat every few seconds): since when it runs, the sides recorded on the day and the last one, with its time; its links to the scale, the database, the printer and traceability; the events of its traceability outbox still pending and those of the day that failed. A station without a sign for more than a minute is marked NO SIGNAL; one whose screen closed, closed. Exit 1 when the database cannot be read, 2 for wrong options.</translation>
    </message>
    <message>
        <source>Configuração: /etc/pesagem-abate/pesagem-abate.conf, depois o arquivo do usuário $XDG_CONFIG_HOME/pesagem-abate/pesagem-abate.conf (padrão ~/.config) sobre ele (INI); as variáveis PESAGEM_DATABASE, PESAGEM_DB_PASSWORD (ou PGPASSWORD), PESAGEM_ROLE, PESAGEM_ROLE_PASSWORD, PESAGEM_CODEPAGE, PESAGEM_PRINTER_PORTS, PESAGEM_TRACE_CA_FILE e PESAGEM_METRICS valem sobre os arquivos; $PESAGEM_CONFIG, quando definida, é o único arquivo lido.</source>
        <translation>Settings: /etc/pesagem-abate/pesagem-abate.conf, then the user&apos;s file $XDG_CONFIG_HOME/pesagem-abate/pesagem-abate.conf (default ~/.config) over it (INI); the variables PESAGEM_DATABASE, PESAGEM_DB_PASSWORD (or PGPASSWORD), PESAGEM_ROLE, PESAGEM_ROLE_PASSWORD, PESAGEM_CODEPAGE, PESAGEM_PRINTER_PORTS, PESAGEM_TRACE_CA_FILE and PESAGEM_METRICS take precedence over the files; $PESAGEM_CONFIG, when set, is the only file read.</translation>
    </message>
    <message>
        <source>conectada</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>DESCONECTADA</source>
        <translation>DISCONNECTED</translation>
    </message>
    <message>
        <source>SEM DADOS</source>
        <translation>NO DATA</translation>
    </message>
    <message>
        <source>aguardando resposta</source>
        <translation>awaiting a reply</translation>
    </message>
    <message>
        <source>parada</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>empresa %1, versão %2</source>
        <translation>company %1, version %2</translation>
    </message>
    <message>
        <source>encerrada às %1</source>
        <translation>closed at %1</translation>
    </message>
    <message>
        <source>SEM SINAL há %1 (último sinal às %2)</source>
        <translation>NO SIGNAL for %1 (last sign at %2)</translation>
    </message>
    <message>
        <source>rodando desde %1, último sinal às %2</source>
        <translation>running since %1, last sign at %2</translation>
    </message>
    <message>
        <source>lados no dia: %1</source>
        <translation>sides on the day: %1</translation>
    </message>
    <message>
        <source>último: lote %1, sequência %2, lado %3, %4 kg às %5</source>
        <translation>last: lot %1, sequence %2, side %3, %4 kg at %5</translation>
    </message>
    <message>
        <source>balança</source>
        <translation>scale</translation>
    </message>
    <message>
        <source>banco</source>
        <translation>database</translation>
    </message>
    <message>
        <source>impressora</source>
        <translation>printer</translation>
    </message>
    <message>
        <source>rastreabilidade</source>
        <translation>traceability</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 desde %3</source>
        <translation>%1: %2 since %3</translation>
    </message>
    <message>
        <source>ligações: %1</source>
        <translation>links: %1</translation>
    </message>
    <message>
        <source>fila de rastreabilidade: %1 pendente(s), %2 falharam</source>
        <translation>traceability outbox: %1 pending, %2 failed</translation>
    </message>
    <message>
        <source>argumento a mais: %1</source>
        <translation>extra argument: %1</translation>
    </message>
    <message>
        <source>Estações em %1 (agora %2, %3):</source>
        <translation>Stations on %1 (now %2, %3):</translation>
    </message>
    <message>
        <source>nenhuma estação pesou nem está rodando neste dia</source>
        <translation>no station weighed or is running on this day</translation>
    </message>
    <message>
        <source>--metrics precisa de PORTA ou ENDEREÇO:PORTA</source>
        <translation>--metrics needs PORT or ADDRESS:PORT</translation>
    </message>
    <message>
        <source>monitor --window: o peso mínimo de um lado no gráfico do peso (padrão 10 kg, o da estação quando a espécie não tem outro); a estação confirmaria o primeiro peso estável acima dele depois de a balança ter ficado abaixo.</source>
        <translation>monitor --window: a side&apos;s minimum weight on the weight chart (default 10 kg, the station&apos;s when the species has none); the station would confirm the first settled weight above it after the scale went below it.</translation>
    </message>
    <message>
        <source>lote: o número do lote (LOTE_ABATE.NUMERO_LOTE).</source>
        <translation>lote: the lot&apos;s number (LOTE_ABATE.NUMERO_LOTE).</translation>
    </message>
    <message>
        <source>NUMERO</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>lote: a data do abate do lote (padrão: o mais recente com esse número). dia: o dia (padrão: hoje).</source>
        <translation>lote: the lot&apos;s kill date (default: the newest with that number). dia: the day (default: today).</translation>
    </message>
    <message>
        <source>Empresa (padrão 1).</source>
        <translation>Company (default 1).</translation>
    </message>
    <message>
        <source>Grava as páginas A4 neste arquivo PDF.</source>
        <translation>Writes the A4 pages to this PDF file.</translation>
    </message>
    <message>
        <source>Grava os lados pesados e estornados neste arquivo CSV (RFC 4180, UTF-8, ponto decimal; colunas data, lote, sequencia, lado, peso, classe, estacao, hora, estornado).</source>
        <translation>Writes the weighed and reversed sides to this CSV file (RFC 4180, UTF-8, decimal point; columns data, lote, sequencia, lado, peso, classe, estacao, hora, estornado).</translation>
    </message>
    <message>
        <source>pesagem-abate relatorio lote --lot NUMERO [--date D] --pdf ARQUIVO [--csv ARQUIVO]
     pesagem-abate relatorio dia [--date D] --pdf ARQUIVO [--csv ARQUIVO]</source>
        <translation>pesagem-abate relatorio lote --lot NUMBER [--date D] --pdf FILE [--csv FILE]
       pesagem-abate relatorio dia [--date D] --pdf FILE [--csv FILE]</translation>
    </message>
    <message>
        <source>lote: o extrato do lote para o pecuarista: empresa, pecuarista, ordem de compra, lote e data do abate, cabeças; uma linha por sequência de abate com os pesos dos lados A e B, o total da carcaça, a classe, a tipificação e o destino; lados estornados marcados (o estorno é conhecido pela fila de saída da rastreabilidade) e lados a pesar contados; os totais e a distribuição por classe, os mesmos números do resumo do lote da tela de pesagem. dia: uma página por linha de produção com os lotes e os seus totais, o peso das carcaças por grupo de espécie, os lados por hora e estação, as classes, os estornos e a fila de saída da rastreabilidade. Saída 1 quando o lote não existe ou o arquivo não pode ser gravado, 2 para opções erradas.</source>
        <translation>lote: the producer&apos;s statement of the lot: company, producer, purchase order, lot and kill date, head count; one line per kill sequence with the weights of sides A and B, the carcass total, the class, the typing and the destination; reversed sides marked (a reversal is known from the traceability outbox) and sides still to weigh counted; the totals and the class distribution, the same figures as the weighing screen&apos;s lot summary. dia: one page per production line with the lots and their totals, the carcass weights per species group, the sides per hour and station, the classes, the reversals and the traceability outbox. Exit 1 when the lot does not exist or the file cannot be written, 2 for wrong options.</translation>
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
        <translation>usage: pesagem-abate init-db [options]   creates or updates the plant database
       pesagem-abate run [options]       opens the station&apos;s weighing screen
       pesagem-abate run --screenshot FILE.png [--size WxH] [--language N]
                                         picture of the screen with the demonstration day
       pesagem-abate rastreabilidade OPERATION [options]
                                         one operation of the traceability service
       pesagem-abate estado [--date D]   the plant&apos;s stations: sides, links, outbox
       pesagem-abate config check        the settings in force and where each value comes from
       pesagem-abate relatorio lote|dia [options]
                                         lot statement, day report (PDF, CSV)
       pesagem-abate balanca monitor|detectar [options]
                                         commissioning the workstation&apos;s scale
       pesagem-abate etiqueta previa --layout N --png FILE
                                         preview of a label without a printer
       pesagem-abate --help              this help; COMMAND --help: the command&apos;s
</translation>
    </message>
    <message>
        <source>--min-weight precisa de um peso em kg maior que zero</source>
        <translation>--min-weight needs a weight in kg greater than zero</translation>
    </message>
    <message>
        <source>peso mínimo %1 kg</source>
        <translation>minimum weight %1 kg</translation>
    </message>
    <message>
        <source>confirmaria %1 kg</source>
        <translation>would confirm %1 kg</translation>
    </message>
    <message>
        <source>diga lote ou dia</source>
        <translation>say lote or dia</translation>
    </message>
    <message>
        <source>um relatório só, não %1</source>
        <translation>one report only, not %1</translation>
    </message>
    <message>
        <source>relatório desconhecido: %1 (lote ou dia)</source>
        <translation>unknown report: %1 (lote or dia)</translation>
    </message>
    <message>
        <source>lote precisa de --lot</source>
        <translation>lote needs --lot</translation>
    </message>
    <message>
        <source>--lot não vale para dia</source>
        <translation>--lot does not apply to dia</translation>
    </message>
    <message>
        <source>diga o arquivo: --pdf ARQUIVO, --csv ARQUIVO ou os dois</source>
        <translation>say the file: --pdf FILE, --csv FILE or both</translation>
    </message>
    <message>
        <source>lote %1 de %2: lados pesados %3, a pesar %4, estornados %5</source>
        <translation>lot %1 of %2: sides weighed %3, to weigh %4, reversed %5</translation>
    </message>
    <message>
        <source>dia %1: linhas de produção %2, lotes %3</source>
        <translation>day %1: production lines %2, lots %3</translation>
    </message>
    <message>
        <source>lote ou dia</source>
        <translation>lote or dia</translation>
    </message>
</context>
<context>
    <name>pesagem::programa::Vigia</name>
    <message>
        <source>tempo limite de %1 s atingido</source>
        <translation>time limit of %1 s reached</translation>
    </message>
    <message>
        <source>a estação não parou %1 s depois do tempo limite; encerrada</source>
        <translation>the station did not stop %1 s after the time limit; ended</translation>
    </message>
    <message>
        <source>lados gravados: %1</source>
        <translation>sides recorded: %1</translation>
    </message>
</context>
<context>
    <name>pesagem::relatorios::TextosRelatorio</name>
    <message>
        <source>não foi possível gravar %1: %2</source>
        <translation>could not write %1: %2</translation>
    </message>
    <message>
        <source>não há lote %1 em %2 na empresa %3</source>
        <translation>there is no lot %1 on %2 in company %3</translation>
    </message>
    <message>
        <source>não há lote %1 na empresa %2</source>
        <translation>there is no lot %1 in company %2</translation>
    </message>
    <message>
        <source>o lote %1 não existe</source>
        <translation>lot %1 does not exist</translation>
    </message>
    <message>
        <source>não foi possível gravar %1</source>
        <translation>could not write %1</translation>
    </message>
    <message>
        <source>página %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Pesadas</source>
        <translation>Weighed</translation>
    </message>
    <message>
        <source>Graxaria</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>kg/carcaça</source>
        <translation>kg/carcass</translation>
    </message>
    <message>
        <source>@/carcaça</source>
        <translation>@/carcass</translation>
    </message>
    <message>
        <source>Peso das carcaças inteiras: %1 — %2 carcaças, faixas de %3 kg</source>
        <translation>Weight of whole carcasses: %1 — %2 carcasses, %3 kg bins</translation>
    </message>
    <message>
        <source>Lados pesados por hora e estação</source>
        <translation>Sides weighed per hour and station</translation>
    </message>
    <message>
        <source>Nenhum lado pesado.</source>
        <translation>No side weighed.</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Distribuição por classe (cabeças)</source>
        <translation>Distribution by class (head)</translation>
    </message>
    <message>
        <source>lote %1, sequência %2, lado %3%4</source>
        <translation>lot %1, sequence %2, side %3%4</translation>
    </message>
    <message>
        <source>Lados estornados: %1</source>
        <translation>Reversed sides: %1</translation>
    </message>
    <message>
        <source>Fila de saída da rastreabilidade (eventos do dia, todas as linhas)</source>
        <translation>Traceability outbox (the day&apos;s events, all lines)</translation>
    </message>
    <message>
        <source>Relatório do dia %1</source>
        <translation>Day report %1</translation>
    </message>
    <message>
        <source>%1 · relatório do dia %2</source>
        <translation>%1 · day report %2</translation>
    </message>
    <message>
        <source>Nenhum lote neste dia.</source>
        <translation>No lot on this day.</translation>
    </message>
    <message>
        <source>Linha %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Linha %1 (%2)</source>
        <translation>Line %1 (%2)</translation>
    </message>
    <message>
        <source>Relatório do dia %1 — %2</source>
        <translation>Day report %1 — %2</translation>
    </message>
    <message>
        <source>Lados pesados</source>
        <translation>Sides weighed</translation>
    </message>
    <message>
        <source>Cabeças (Totais)</source>
        <translation>Head (Totals)</translation>
    </message>
    <message>
        <source>linha DIF</source>
        <translation>DIF line</translation>
    </message>
    <message>
        <source>estornado (%1)</source>
        <translation>reversed (%1)</translation>
    </message>
    <message>
        <source>estornado</source>
        <translation>reversed</translation>
    </message>
    <message>
        <source>a pesar</source>
        <translation>to weigh</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Lado A (kg)</source>
        <translation>Side A (kg)</translation>
    </message>
    <message>
        <source>Lado B (kg)</source>
        <translation>Side B (kg)</translation>
    </message>
    <message>
        <source>Carcaça (kg)</source>
        <translation>Carcass (kg)</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Totais do lote</source>
        <translation>Lot totals</translation>
    </message>
    <message>
        <source>Lados a pesar</source>
        <translation>Sides to weigh</translation>
    </message>
    <message>
        <source>Lados estornados</source>
        <translation>Reversed sides</translation>
    </message>
    <message>
        <source>Lados na linha DIF</source>
        <translation>Sides on the DIF line</translation>
    </message>
    <message>
        <source>Peso total (kg)</source>
        <translation>Total weight (kg)</translation>
    </message>
    <message>
        <source>Média por carcaça (kg)</source>
        <translation>Average per carcass (kg)</translation>
    </message>
    <message>
        <source>Média por carcaça (@ de 15 kg)</source>
        <translation>Average per carcass (@ of 15 kg)</translation>
    </message>
    <message>
        <source>Distribuição por classe</source>
        <translation>Distribution by class</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>Total (kg)</source>
        <translation>Total (kg)</translation>
    </message>
    <message>
        <source>Média (kg)</source>
        <translation>Average (kg)</translation>
    </message>
    <message>
        <source>Extrato do lote %1</source>
        <translation>Lot statement %1</translation>
    </message>
    <message>
        <source>%1 · extrato do lote %2 de %3</source>
        <translation>%1 · statement of lot %2 of %3</translation>
    </message>
    <message>
        <source>lote encerrado</source>
        <translation>lot closed</translation>
    </message>
    <message>
        <source>lote em pesagem</source>
        <translation>lot being weighed</translation>
    </message>
    <message>
        <source>Data do abate</source>
        <translation>Kill date</translation>
    </message>
    <message>
        <source>Ordem de compra</source>
        <translation>Purchase order</translation>
    </message>
    <message>
        <source>Linha de produção</source>
        <translation>Production line</translation>
    </message>
    <message>
        <source>Carcaças na sequência</source>
        <translation>Carcasses in the sequence</translation>
    </message>
    <message>
        <source>Carcaças</source>
        <translation>Carcasses</translation>
    </message>
    <message>
        <source>Pesos em kg como gravados pela estação. Um lado estornado foi retirado depois de pesado e não entra nos totais; &quot;a pesar&quot; ainda espera a balança.</source>
        <translation>Weights in kg as the station recorded them. A reversed side was withdrawn after weighing and is not in the totals; &quot;to weigh&quot; is still waiting for the scale.</translation>
    </message>
</context>
</TS>
