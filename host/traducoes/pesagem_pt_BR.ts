<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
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
        <source>Impressora %1 sem resposta; sem etiqueta, para reimprimir: %2</source>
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
</context>
<context>
    <name>pesagem::InterfaceUsuarioTexto</name>
    <message>
        <source>Não</source>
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
        <source>sem etiqueta: %1</source>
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
</TS>
