<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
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
        <source>Impressora %1 sem resposta; sem etiqueta, para reimprimir: %2</source>
        <translation>Printer %1 not answering; no label, to reprint: %2</translation>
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
</context>
<context>
    <name>pesagem::InterfaceUsuarioTexto</name>
    <message>
        <source>Não</source>
        <translation>No</translation>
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
        <source>sem etiqueta: %1</source>
        <translation>no label: %1</translation>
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
</TS>
