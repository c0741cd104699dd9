import { CronCalculator } from './CronCalculator';

export default CronCalculator;
