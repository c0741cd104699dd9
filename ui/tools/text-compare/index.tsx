import { TextCompare } from './TextCompare';

export default TextCompare;
