import { TokenCounter } from './TokenCounter';

export default TokenCounter;
