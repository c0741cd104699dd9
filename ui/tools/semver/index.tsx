import { SemverCalculator } from './SemverCalculator';

export default SemverCalculator;
