import { NumberBase } from './NumberBase';

export default NumberBase;
