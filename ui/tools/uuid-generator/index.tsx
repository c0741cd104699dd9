import { UuidGenerator } from './UuidGenerator';

export default UuidGenerator;
