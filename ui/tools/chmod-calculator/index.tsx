import { ChmodCalculator } from './ChmodCalculator';

export default ChmodCalculator;
