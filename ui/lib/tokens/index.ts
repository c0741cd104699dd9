// Token counting and the figures around it, shared by the tools that show token sizes.
export { CHUNK_SIZE, chunkStarts, splitChunks } from './chunks';
export { contextUse, type ContextUse } from './contextUse';
export { cost, formatDollars, type Cost, type PriceRow } from './cost';
export {
  COUNTING_STOPPED,
  TOKENIZER_LOAD_FAILED,
  countTextTokens,
  type CountOptions,
  type CountOutcome,
  type CountResult,
} from './countTextTokens';
export {
  COUNT_BASES,
  ESTIMATE_MODELS,
  basisLabel,
  estimate,
  isCountBasis,
  tokensForBasis,
  type CountBasis,
  type Estimate,
  type EstimateModel,
  type EstimateModelId,
} from './estimates';
export type { TokenPiece } from './pieces';
export {
  MAX_MODEL_NAME,
  MAX_PRICE,
  MAX_PRICE_ROWS,
  PRICE_TABLE_KEY,
  TABLE_FULL,
  loadPriceTable,
  parsePriceTable,
  priceTableText,
  savePriceTable,
  type PriceTableRead,
} from './priceTable';
export { textStatistics, type TextStatistics } from './textStatistics';
