import { IpCidrCalculator } from './IpCidrCalculator';

export default IpCidrCalculator;
