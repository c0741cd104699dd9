import { HashGenerator } from './HashGenerator';

export default HashGenerator;
